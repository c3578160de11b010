#include "ui/button.h"

#include "ui/game.h"

namespace kestan2 {
namespace {

class ButtonListener {
public:
    ButtonListener(Game& game, Node node, Action action, ButtonStyle style)
        : game_(game), node_(std::move(node)), action_(std::move(action)), style_(std::move(style)) {}

    bool operator()(const Touch& touch) {
        if (touch.phase == Phase::began) press(touch);
        if (touch.isOver() && finger_ == touch.id) release(touch);
        return true;
    }

private:
    bool enabled() const { return !style_.enabled || style_.enabled(); }

    void press(const Touch& touch) {
        if (finger_ || !enabled()) return;
        finger_ = touch.id;
        if (style_.dims) dim();
        if (style_.actsOn != ActsOn::release) click();
        if (style_.onHeld) style_.onHeld(true);
        if (style_.actsOn == ActsOn::press) act();
    }

    void release(const Touch& touch) {
        finger_.reset();
        if (style_.dims && !style_.dimsFor) node_.setAlpha(restingAlpha_);
        if (style_.onHeld) style_.onHeld(false);
        const bool onButton = touch.phase == Phase::ended && node_.bounds().contains(touch.at);
        const bool confirmed = style_.actsOn == ActsOn::release && onButton && enabled();
        if (confirmed) click();
        if (confirmed || style_.actsOn == ActsOn::lift) act();
    }

    void dim() {
        if (!undim_.running()) restingAlpha_ = node_.alpha();
        undim_.cancel();
        node_.setAlpha(restingAlpha_ / 2);
        if (style_.dimsFor) {
            undim_ = node_.scope().after(*style_.dimsFor,
                                         [node = node_, alpha = restingAlpha_] { node.setAlpha(alpha); });
        }
    }

    void click() const {
        if (style_.sound) game_.sound.playSound(*style_.sound);
    }

    void act() const {
        if (action_) action_();
    }

    Game& game_;
    Node node_;
    Action action_;
    ButtonStyle style_;
    std::optional<int> finger_;
    float restingAlpha_ = 1;
    Step undim_;
};

}  // namespace

Node makeButton(Game& game, const Node& node, Action action, ButtonStyle style) {
    return node.onTouch(ButtonListener(game, node, std::move(action), std::move(style)));
}

Node addButton(Game& game, const Node& parent, Button button) {
    const Node image = parent.addImage(button.image).setId(std::move(button.id)).moveTo(button.at);
    return makeButton(game, image, std::move(button.action), std::move(button.style));
}

Node addToggle(Game& game, const Node& parent, Toggle toggle) {
    const Node group = parent.addGroup().moveTo(toggle.at);
    const Node off =
        group.addImage(toggle.offImage).setId(toggle.offId).setAnchor(toggle.anchor).setVisible(!toggle.on);
    const Node on =
        group.addImage(toggle.onImage).setId(toggle.onId).setAnchor(toggle.anchor).setVisible(toggle.on);

    const auto turn = [off, on, onChange = std::move(toggle.onChange)] {
        off.setVisible(on.visible());
        on.setVisible(!off.visible());
        if (onChange) onChange(on.visible());
    };
    const auto enabled = [on, mayTurn = std::move(toggle.mayTurn)] {
        return !mayTurn || mayTurn(!on.visible());
    };
    return makeButton(game, group, turn,
                      {.actsOn = toggle.actsOn, .sound = toggle.sound, .dims = false, .enabled = enabled});
}

}  // namespace kestan2
