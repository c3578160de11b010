#include "ui/mtouch.h"

#include <cmath>
#include <utility>

namespace kestan2 {
namespace {

constexpr const char* fictiveId = "QHHJGL10";

}  // namespace

void MTouch::setZoomObject(const Node& object) {
    clean();
    object_ = object;
    touching_ = false;
    // A finger's moves come only to the listener that has kept its beginning.
    object_.onTouch([this](const Touch& touch) { return on_touch(touch) || touch.phase == Phase::began; });
}

void MTouch::clean() {
    object_.onTouch({});
    // The fingers that are down now will never be seen to lift.
    std::erase_if(touches_, [](const auto& touch) { return touch.first != fictiveId; });
}

void MTouch::setFictiveSimulatorTouch(const Node& layer, Vec2 at) {
    removeFictiveSimulatorTouch();
    touches_[fictiveId] = at;
    fictiveMark_ = layer.addRect(Rect::around(at, {20, 20}), colors::white);
}

void MTouch::removeFictiveSimulatorTouch() {
    touches_.erase(fictiveId);
    fictiveMark_.remove();
}

bool MTouch::on_touch(const Touch& touch) {
    const std::string id = std::to_string(touch.id);
    if (touch.isOver()) {
        touches_.erase(id);
        lastDistance_.reset();
        touching_ = false;
        return false;
    }
    touches_[id] = touch.at;
    return touch.phase == Phase::moved && touches_.size() >= 2 && zoom();
}

bool MTouch::zoom() {
    touching_ = true;
    const Vec2 first = touches_.begin()->second;
    const Vec2 second = std::next(touches_.begin())->second;
    const float distance = std::hypot(first.x - second.x, first.y - second.y);
    const std::optional<float> last = std::exchange(lastDistance_, distance);
    if (!last) return false;

    if (const ZoomHandler& handler = distance < *last ? onZoomOut_ : onZoomIn_) {
        handler({distance, *last, std::abs(distance - *last), first, second});
    }
    return true;
}

}  // namespace kestan2
