#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bake/picture/figure.h"

namespace kestan2::bake {

// One image of a gun: a part of its own, or an item that takes a part's place.
struct Layer {
    std::string id;
    // The part that an item replaces; empty for the gun's own parts.
    std::string slot;
    bool shownAtRest = false;
    // Lighting that a portrait of the gun keeps all the same.
    bool inPortrait = false;
    Figure figure;
    // A sheet of frames in rows of `columns`, the first within this box of the drawing; the group draws each
    // further one so many widths of the box to the right and heights of it down.
    std::optional<Box> firstFrame;
    int frames = 1;
    int columns = 1;

    bool isItem() const { return !slot.empty(); }
};

// Layers of one gun, in draw order.
using Assembly = std::vector<const Layer*>;

// What art/guns/<id>.svg holds, and which of its layers each picture of the gun shows.
class GunDrawing {
public:
    struct Set {
        std::string id;
        std::vector<std::string> members;
    };

    // Throws std::runtime_error.
    GunDrawing(const std::filesystem::path& file, const std::filesystem::path& finishes);

    const std::vector<Layer>& layers() const { return layers_; }
    const std::vector<Set>& sets() const { return sets_; }

    // Whether this is an item in its own right, and not a further piece of one.
    bool isSold(const Layer& layer) const;
    // The item with those of its pieces that a gun at rest shows.
    Assembly alone(const Layer& item) const;
    // The gun at rest with these items fitted. Empty if the drawing holds nothing but items.
    Assembly wearing(const std::vector<std::string>& items) const;

private:
    const Layer* find(const std::string& id) const;
    const Layer* fitted(const Layer& part, const std::vector<std::string>& items) const;

    std::vector<Layer> layers_;
    std::vector<Set> sets_;
};

}  // namespace kestan2::bake
