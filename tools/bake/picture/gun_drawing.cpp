#include "bake/picture/gun_drawing.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "bake/files.h"
#include "bake/picture/drawing.h"

namespace kestan2::bake {
namespace {

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

bool isPieceOf(const Layer& layer, const std::string& item) {
    return layer.isItem() && layer.id.starts_with(item + "_");
}

// Light and shade that the gun throws on the scene, which a portrait of it leaves out.
bool isLighting(const Layer& layer) {
    if (layer.inPortrait) return false;
    const std::string& part = layer.isItem() ? layer.slot : layer.id;
    return part == "shadow" || part == "flashlight" || part == "muzzle_lightup";
}

}  // namespace

GunDrawing::GunDrawing(const std::filesystem::path& file, const std::filesystem::path& finishes) {
    const Drawing drawing(readFile(file), file, Drawing::Layout::layers);
    for (const Drawing::Element& element : drawing.elements()) {
        const auto attribute = [&](const char* name) { return valueOf(element.attributes, name); };
        const std::string id = attribute("id");
        if (element.tag != "g" || id.empty()) continue;
        if (element.attributes.contains("data-members")) {
            sets_.push_back({id, wordsOf(attribute("data-members"))});
            continue;
        }
        if (find(id)) throw std::runtime_error("two groups are called " + id);
        const std::string finish = attribute("data-finish");
        Layer& layer = layers_.emplace_back(Layer{
            .id = id,
            .slot = attribute("data-slot"),
            .shownAtRest = attribute("display") != "none",
            .inPortrait = attribute("data-portrait") == "keep",
            .figure = drawing.figure(element, finish.empty() ? "" : readFile(finishes / (finish + ".css"))),
        });
        if (const std::string sheet = attribute("data-sheet"); !sheet.empty()) {
            std::istringstream numbers(sheet);
            Box box;
            if (!(numbers >> box.x >> box.y >> box.width >> box.height >> layer.frames >> layer.columns) ||
                box.empty() || layer.columns < 1) {
                throw std::runtime_error(id + " needs data-sheet=\"x y width height frames columns\"");
            }
            layer.firstFrame = box;
        }
    }
    for (const Set& set : sets_) {
        for (const std::string& member : set.members) {
            if (!find(member)) throw std::runtime_error(set.id + " names " + member + ", which is not drawn");
        }
    }
}

bool GunDrawing::isSold(const Layer& layer) const {
    const auto owns = [&](const Layer& other) { return other.isItem() && isPieceOf(layer, other.id); };
    return layer.isItem() && std::ranges::none_of(layers_, owns);
}

Assembly GunDrawing::alone(const Layer& item) const {
    Assembly assembly;
    for (const Layer& layer : layers_) {
        // A piece in the item's own slot is its look for another fitting, drawn in its place: not a further
        // piece.
        const bool further = isPieceOf(layer, item.id) && layer.slot != item.slot;
        const Layer* part = further ? find(layer.slot) : nullptr;
        if (&layer == &item || (part && part->shownAtRest && !isLighting(layer))) assembly.push_back(&layer);
    }
    return assembly;
}

Assembly GunDrawing::wearing(const std::vector<std::string>& items) const {
    const bool hasMuzzleItem =
        std::ranges::any_of(items, [&](const std::string& item) { return find(item)->slot == "muzzle"; });
    Assembly assembly;
    for (const Layer& part : layers_) {
        if (part.isItem() || isLighting(part)) continue;
        const Layer* layer = fitted(part, items);
        if (!part.shownAtRest && std::ranges::find(items, layer->id) == items.end()) continue;
        // A muzzle item sits on the threaded barrel, where the gun has one.
        const Layer* threaded = hasMuzzleItem && part.id == "barrel" ? find(layer->id + "_long") : nullptr;
        assembly.push_back(threaded ? threaded : layer);
    }
    return assembly;
}

const Layer* GunDrawing::find(const std::string& id) const {
    const auto layer = std::ranges::find(layers_, id, &Layer::id);
    return layer == layers_.end() ? nullptr : &*layer;
}

const Layer* GunDrawing::fitted(const Layer& part, const std::vector<std::string>& items) const {
    for (const std::string& item : items) {
        for (const Layer& layer : layers_) {
            if (layer.slot == part.id && (layer.id == item || isPieceOf(layer, item))) return &layer;
        }
    }
    return &part;
}

}  // namespace kestan2::bake
