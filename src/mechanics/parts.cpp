#include "mechanics/parts.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/stage.h"

namespace kestan2::mechanics {
namespace {

std::string_view suffixOf(std::string_view part, const CustomList& fitted,
                          const std::vector<Variant>& variants) {
    const auto holds = [&](const Fitted& condition) { return condition.holds(fitted); };
    for (const Variant& variant : variants) {
        if (variant.part == part && std::ranges::all_of(variant.when, holds)) return variant.suffix;
    }
    return "";
}

// The picture that a part shows, without its variant's suffix.
std::string stemOf(std::string_view part, const CustomList& fitted, const std::vector<Dressing>& dressings) {
    const auto dressing = std::ranges::find(dressings, part, &Dressing::part);
    if (dressing != dressings.end()) {
        if (!dressing->from.holds(fitted)) return std::string(part);
        return "items/" + fitted.at(dressing->from.slot).item_id + dressing->suffix;
    }
    const auto item = fitted.find(std::string(part));
    return item == fitted.end() ? std::string(part) : "items/" + item->second.item_id;
}

}  // namespace

bool Fitted::holds(const CustomList& fitted) const {
    const auto entry = fitted.find(slot);
    return entry != fitted.end() && (anyOf.empty() || std::ranges::count(anyOf, entry->second.item_id) > 0);
}

Part::Part(std::string name, const Node& gun)
    : name_(std::move(name)), node_(gun.addImage("").setId(name_).hitOnInk(5)) {}

Part& Part::stretch(Vec2 factors, Vec2 about) {
    pose_.position = about + (pose_.position - about) * factors;
    pose_.scale = pose_.scale * factors;
    return *this;
}

Part& Part::turn(float degrees, Vec2 about) {
    pose_.position = Transform::placing(about, about, degrees, {1, 1})(pose_.position);
    pose_.angle += degrees;
    return *this;
}

Part& Part::shift(Vec2 step) {
    pose_.position += step;
    return *this;
}

Part& Part::ride(Vec2 step) {
    pose_.ride += step;
    return *this;
}

Part& Part::show(bool visible) {
    pose_.visible = visible;
    return *this;
}

Part& Part::fade(float alpha) {
    pose_.alpha = alpha;
    return *this;
}

Part& Part::tint(Color color) {
    pose_.tint = color;
    return *this;
}

Part& Part::widenReach() {
    node_.hitOnInk(14);
    return *this;
}

Part& Part::usePicture(std::string_view path, Vec2 centre) {
    inDrawing_ = false;
    pose_.position = restingPlace_ = centre;
    ink_ = Rect::around(centre, node_.setImage(path).size());
    return *this;
}

Parts::Parts(const Node& gun, const Names& drawOrder) {
    for (const std::string& name : drawOrder) parts_.emplace_back(name, gun);
}

bool Parts::has(std::string_view name) const {
    return std::ranges::count(parts_, name, &Part::name) > 0;
}

Part& Parts::operator[](std::string_view name) {
    const auto part = std::ranges::find(parts_, name, &Part::name);
    if (part == parts_.end()) throw std::logic_error(fmt::format("The gun has no part \"{}\"", name));
    return *part;
}

PartList Parts::all(const Names& names) {
    PartList list;
    for (const std::string& name : names) list.emplace_back((*this)[name]);
    return list;
}

void Parts::dress(Stage& stage, std::string_view gunId, const CustomList& fitted,
                  const std::vector<Variant>& variants, const std::vector<Dressing>& dressings) {
    for (Part& part : parts_) {
        if (!part.inDrawing_) continue;
        const std::string stem = stemOf(part.name_, fitted, dressings);
        const std::string path =
            fmt::format("guns_images/{}/{}{}.png", gunId, stem, suffixOf(part.name_, fitted, variants));
        const PictureRef picture = stage.picture(path);
        part.ink_ = picture ? Rect{picture->origin(), picture->size()} : Rect{};
        // An item may be laid over the gun's own controls, which keep what only comes near it.
        part.fitted_ = stem.starts_with("items/");
        part.node_.setImage(path).anchorInDrawing().giveWay(part.fitted_);
    }
}

void Parts::showPoses() {
    for (Part& part : parts_) {
        const Part::Pose pose = std::exchange(part.pose_, {.position = part.restingPlace_});
        const bool blank = part.ink_.size.x <= 1;
        part.node_.moveTo(pose.position + pose.ride).setRotation(pose.angle).setScale(pose.scale);
        part.node_.setAlpha(pose.alpha).setVisible(pose.visible && !blank).setColor(pose.tint);
    }
}

}  // namespace kestan2::mechanics
