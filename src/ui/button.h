#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/node.h"
#include "ui/sound.h"

namespace kestan2 {

struct Game;

// `lift` sounds at the press and acts when the touch is over, wherever the finger has gone.
enum class ActsOn { press, release, lift };

struct ButtonStyle {
    ActsOn actsOn = ActsOn::press;
    std::optional<SharedSound> sound = soundBtnClick;
    // A button is half faded from its press to its release, or for this long when it is given.
    std::optional<Millis> dimsFor;
    bool dims = true;
    // While this says no, the button keeps a touch but does nothing with it.
    std::function<bool()> enabled;
    // Told when a finger comes down on the button and when it lets go.
    std::function<void(bool held)> onHeld;
};

// Makes any node a button. One that acts on release does so only when the finger is still on it.
Node makeButton(Game& game, const Node& node, Action action, ButtonStyle style = {});

struct Button {
    std::string id;
    std::string image;
    Vec2 at;
    Action action;
    ButtonStyle style;
};

Node addButton(Game& game, const Node& parent, Button button);

struct Toggle {
    // The ids and images of its two looks.
    std::string offId, offImage;
    std::string onId, onImage;
    Vec2 at;
    Vec2 anchor = anchor::centre;
    bool on = false;
    std::function<void(bool on)> onChange;
    // Asked, with the state that a touch would bring, whether it may.
    std::function<bool(bool on)> mayTurn;
    ActsOn actsOn = ActsOn::press;
    std::optional<SharedSound> sound = soundBtnClick;
};

// Two images at one place, of which a touch shows the other. Gives the group that holds them.
Node addToggle(Game& game, const Node& parent, Toggle toggle);

}  // namespace kestan2
