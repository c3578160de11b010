#pragma once

#include "catalogue/language.h"
#include "range/match/contestant.h"

namespace kestan2::range {

// Counts the seconds of the wait for an opponent. `giveUp` runs at its cancel button, or when they are over.
class WaitingWindow {
public:
    WaitingWindow() = default;
    WaitingWindow(const Visit& visit, const Action& giveUp);

    // The count goes on.
    void hide() const { window_.hide(); }
    void close() const { window_.remove(); }

private:
    Node window_;
};

// Both players' cards, the ready button, and the countdown to the round.
class ReadyWindow {
public:
    struct Content {
        const Contestant &own, &opponent;
        std::string myGunImage, oppGunImage;
        std::function<void(bool ready)> onReadyTap;
        Action onCancel;
    };

    ReadyWindow() = default;
    ReadyWindow(const Visit& visit, const Content& content);

    void showReady(bool isReady) const;
    // Takes the buttons' use away. Closing the window ends it.
    void countDown(Game& game, Action then) const;
    void close() const { window_.remove(); }

private:
    Node window_, readyBtnOn_, readyBtnOff_, readyCancel_;
};

// Tells why a match is over before its time. Its button leads back to the gun.
void showCancelWindow(const Visit& visit, const Localised& message);

Node addFlag(const Node& parent, const Contestant& player);
// Left- or right-aligned text that shrinks to fit.
Node addLabel(const Node& parent, std::string text, float size, Vec2 at, Vec2 anchor, float maxWidth = 340);

}  // namespace kestan2::range
