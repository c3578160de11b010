#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "random_play/auditor.h"
#include "random_play/far_end.h"
#include "random_play/hands.h"

namespace kestan2 {

// Plays a new installation by chance, and fails the test when the game breaks a rule or will not let it go
// on. The seed decides everything, the platform and the language included.
//
// It prefers controls that it has not tried much, and those that lead to what it has yet to see. When it has
// had enough of a screen it looks for the way out, and is stuck if it finds none. A gun that it has
// mishandled must still fire when the help guide is followed.
class RandomPlayer {
public:
    // It sets out to fire `guns`, and then takes any.
    RandomPlayer(std::uint64_t seed, std::vector<std::string> guns);

    // Stops at the first failure.
    void playUntil(const std::function<bool()>& done);

    Millis played() const { return played_; }
    // The screens that it has not seen, and the guns of its list that it has not fired.
    std::vector<std::string> stillToDo() const;
    std::string summary() const;

private:
    void launch();
    void watch();
    void onFrame(Millis time);
    void arrive();
    void lookAround();
    void act();
    bool followHabit();
    void useControl();
    double appeal(const Control& control);
    void disturb();

    void enterSecretCode();
    void useHiddenMenu(const std::string& id);
    void chooseGun();
    void workGun();
    void shootOnRange();
    void proveGunFires();
    bool isGunFree();

    bool chance(int percent) { return random_.between(1, 100) <= percent; }
    bool hasHadEnough() const { return played_ > leavesAt_; }
    void note(std::string move);

    Random random_;
    Rig rig_;
    Auditor auditor_{rig_};
    Hands hands_{rig_, random_};
    FarEnd farEnd_{rig_, random_};

    std::vector<std::string> gunsToFire_;
    std::set<std::string> seen_;
    std::map<std::string, int> tries_;
    std::deque<std::string> lastMoves_;
    int moves_ = 0;

    Millis played_{0}, movingFor_{0}, leavesAt_{0};
    // Of the screen that it is on.
    Node view_;
    // It means to see this visit through, and lets nothing disturb it.
    bool isAbsorbed_ = false;
};

}  // namespace kestan2
