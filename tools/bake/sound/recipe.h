#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "bake/sound/samples.h"

// Turns the recipes that sounds/README.md describes into samples.
namespace kestan2::bake::sound {

// The note that a recipe plays when it serves as an instrument.
struct Note {
    double hz = 440;
    // 0 lets it ring out.
    double length = 0;

    auto operator<=>(const Note&) const = default;
};

// A book holds tables of named things ("sounds", "pieces", "bodies", "rooms", "calibres") and, for a gun, its
// "voice". All of these throw std::exception when the book is at fault.

// The entry of "sounds", ready to be written.
Samples renderSound(const nlohmann::json& book, const std::string& name);
// The entry of "pieces", played as an instrument.
Samples renderNote(const nlohmann::json& book, const std::string& piece, Note note, Random& random);
// What the entry of "rooms" answers to a sound.
Samples renderRoom(const nlohmann::json& book, const std::string& room, const Samples& dry, Random& random);

}  // namespace kestan2::bake::sound
