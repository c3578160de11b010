#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "catalogue/items.h"

namespace kestan2::items {

// The colour filters of the parts window. Wood and gold are `other`.
enum class Colour { black, tan, olive, silver, white, camouflage, other };

// A part or a set as its gun's file writes it down. The rest of its record follows from these.
struct Part {
    const char* id;    // The slot and two digits, "grip01"; for a set, "pack01".
    const char* name;  // Up to 18 letters, to fit under a tile of the parts window.
    Colour colour = Colour::black;
    int kp = 0;  // A set costs what its members do.
    double accuracy = 0;
    double stable = 0;
    double zoom = 0;    // Every sight in "module_upper_b" or "module_upper_c" has one.
    bool loud = false;  // A muzzle part that is no suppressor.
    bool replacesFixedOptic = false;
    bool isNew = false;
    bool noSell = false;
    const char* filter = nullptr;  // Where the slot's own filter would mislead: "grip" for a foregrip.
    std::initializer_list<const char*> members = {};
    // Up to three lines, each of up to 60 letters or 30 Japanese characters.
    const char* en;
    const char* ja;
};

std::vector<ItemRecord> partsOf(std::string_view gunId, std::initializer_list<Part> parts);

}  // namespace kestan2::items
