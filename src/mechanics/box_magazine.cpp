#include "mechanics/box_magazine.h"

namespace kestan2::mechanics {
namespace {

class BoxMagazineWork : public Mechanism {
public:
    BoxMagazineWork(Gun& gun, const BoxMagazine& magazine)
        : gun_(gun),
          state_(gun.state),
          magazine_(magazine),
          empty_(gun.parts["magazine"]),
          loaded_(gun.parts.has("magazine_ammo") ? &gun.parts["magazine_ammo"] : nullptr),
          catch_(gun.parts["magazinecatch"]),
          carried_(gun.parts.all(magazine.carries)) {
        for (const auto& leg : magazine.legs) cues_.push_back(gun.cue(leg.sound));
        for (Part& part : gun.parts.all(magazine.releasedBy)) {
            gun.onTouch(part, [this](const Touch& touch) {
                if (touch.phase == Phase::began && gun_.magazine_seated) release();
                if (touch.isOver()) catchPressed_ = false;
            });
        }
    }

    // A seated magazine looks loaded while it holds a round, however the rounds left it.
    void pose() override {
        if (gun_.magazine_seated && !magazine_.keepsItsLook) {
            gun_.magazineLooksLoaded = state_._magazine_ammo_num > 0;
        }
        const Vec2 middle = magazine_.rocksAbout.value_or((loaded_ ? *loaded_ : empty_).ink().centre());
        for (Part& part : carried_) part.turn(turn_, middle).shift(offset_);
        empty_.turn(turn_, middle).shift(offset_);
        if (loaded_) {
            loaded_->turn(turn_, middle).shift(offset_).show(gun_.magazineLooksLoaded);
            empty_.show(!gun_.magazineLooksLoaded);
        }
        if (!catchPressed_) return;
        const BoxMagazine::Press& press = magazine_.press;
        const Vec2 centre = catch_.ink().centre();
        catch_.stretch({press.width, 1}, centre)
            .turn(press.turn, centre + press.rocksAbout)
            .shift(press.shift)
            .fade(press.alpha);
    }

private:
    // The rounds in it are not lost: the stock counts them, and the next magazine is filled from the stock.
    void release() {
        if (!magazine_.keepsItsLook) gun_.magazineLooksLoaded = state_._magazine_ammo_num > 0;
        catchPressed_ = true;
        gun_.magazine_seated = false;
        gun_.magazineFilled = false;
        state_._magazine_ammo_num = 0;
        move_.cancel();
        runLeg(0);
    }

    void runLeg(std::size_t index) {
        gun_.magazineHome = index == magazine_.legs.size();
        if (gun_.magazineHome) return;
        const BoxMagazine::Leg& leg = magazine_.legs[index];
        cues_[index]();
        if (leg.mark == BoxMagazine::Mark::filled) fill();
        if (leg.mark == BoxMagazine::Mark::newMagazine) gun_.magazineLooksLoaded = state_.StockAmmo > 0;
        if (leg.mark == BoxMagazine::Mark::seated) seat();
        move_ = gun_.steps.animate(
            [this, fromOffset = offset_, fromTurn = turn_, &leg](float t) {
                offset_ = t == 1 ? leg.to : fromOffset + (leg.to - fromOffset) * t;
                turn_ = t == 1 ? leg.turnedTo : fromTurn + (leg.turnedTo - fromTurn) * t;
            },
            {leg.time, leg.easing, [this, index] { runLeg(index + 1); }});
    }

    // Only now can the action feed from it.
    void seat() {
        if (!gun_.magazineFilled) fill();
        state_._magazine_ammo_num = gun_.roundsComing;
        gun_.magazine_seated = true;
        catchPressed_ = false;
    }

    // It takes what the stock holds beyond a chambered round, up to its capacity. Nothing feeds while it is
    // out of the gun, so the count still holds when it is seated.
    void fill() {
        gun_.roundsComing = state_.refill(state_._gun_info.DefaultMagazineNum, gun_.roundChambered());
        gun_.magazineFilled = true;
    }

    Gun& gun_;
    GunState& state_;
    const BoxMagazine& magazine_;
    Part& empty_;
    Part* loaded_;
    Part& catch_;
    PartList carried_;
    std::vector<Cue> cues_;

    Vec2 offset_;
    float turn_ = 0;
    bool catchPressed_ = false;
    Step move_;
};

}  // namespace

void install(Gun& gun, const BoxMagazine& magazine) {
    gun.add<BoxMagazineWork>(magazine);
}

}  // namespace kestan2::mechanics
