#include "mechanics/top_magazine.h"

#include <optional>
#include <tuple>
#include <utility>

namespace kestan2::mechanics {
namespace {

class TopMagazineWork : public Mechanism {
public:
    TopMagazineWork(Gun& gun, const TopMagazine& magazine)
        : gun_(gun),
          state_(gun.state),
          magazine_(magazine),
          parts_(gun.parts.all(magazine.parts)),
          follower_(gun.parts[magazine.follower]),
          catch_(gun.parts[magazine.catchPart]),
          rounds_(parts_.front().get().node().addGroup()),
          spring_(parts_.front().get().node().addGroup()),
          lastCount_(state_._magazine_ammo_num) {
        const std::string picture = gun.picturePath(magazine.round);
        for (int round = 0; round < capacity(); ++round) rounds_.addImage(picture).anchorInDrawing();
        for (const auto& leg : magazine.legs) cues_.push_back(gun.cue(leg.sound));
        gun.onTouch(catch_, [this](const Touch& touch) {
            if (touch.phase == Phase::began && gun_.magazine_seated) release();
            if (touch.isOver()) catchPressed_ = false;
        });
        gun.slideReturning.listen(gun.steps, [this](const SlideReturn&) { feed(); });
    }

    void pose() override {
        const float rearward = gun_.rearward();
        const int count = drawnCount();
        // How far the rounds stand behind the places that they take in a full magazine.
        const float lead = static_cast<float>(capacity() - count) * magazine_.pitch - lag_;
        placeRounds(count, lead, rearward);
        drawSpring(magazine_.spring.freeEnd + lead * rearward);

        follower_.shift({lead * rearward, 0});
        for (Part& part : parts_) part.turn(tip_, magazine_.tipsAbout).turn(swing_, magazine_.swingsAbout);
        if (catchPressed_ || seating_) catch_.shift({magazine_.catchTravel * rearward, 0});
        lastCount_ = state_._magazine_ammo_num;
    }

private:
    int capacity() const { return state_._gun_info.DefaultMagazineNum; }
    // A full row is many nodes, and it stands still between shots.
    void placeRounds(int count, float lead, float rearward) {
        const std::tuple placing(count, lead, rearward);
        if (std::exchange(roundsPlaced_, placing) == placing) return;
        int index = 0;
        for (const Node& round : rounds_.children()) {
            ++index;
            const float row = index % 2 == 0 ? magazine_.rowStep : 0;
            round.moveTo({(static_cast<float>(index - 1) * magazine_.pitch + lead) * rearward, row})
                .setVisible(index <= count);
        }
    }

    // Out of the gun, it still shows the rounds that it took away.
    int drawnCount() const { return gun_.magazineFilled ? gun_.roundsInFilledMagazine() : roundsTaken_; }

    void drawSpring(float freeEnd) {
        if (freeEnd == springEnd_) return;
        springEnd_ = freeEnd;
        spring_.removeChildren();
        const TopMagazine::Spring& spring = magazine_.spring;
        const float length = freeEnd - spring.fixedEnd;
        Vec2 from{spring.fixedEnd, spring.top};
        for (int bend = 1; bend <= spring.segments; ++bend) {
            const float along = length * static_cast<float>(bend) / static_cast<float>(spring.segments);
            const Vec2 to{spring.fixedEnd + along, bend % 2 == 0 ? spring.top : spring.bottom};
            spring_.addLine(from, to, spring.width, spring.colour);
            from = to;
        }
    }

    // The slide has taken a round, unless the magazine is out.
    void feed() {
        const bool fed = gun_.magazineFilled && state_._magazine_ammo_num < lastCount_;
        lastCount_ = state_._magazine_ammo_num;
        if (!fed || gun_.in_fire_cycle) return;
        lag_ = magazine_.pitch;
        feed_ = gun_.steps.animate(lag_, 0.f, {magazine_.feedsIn, Easing::linear});
    }

    void release() {
        roundsTaken_ = state_._magazine_ammo_num;
        gun_.magazineFilled = false;
        catchPressed_ = true;
        gun_.magazine_seated = false;
        state_._magazine_ammo_num = 0;
        move_.cancel();
        runLeg(0);
    }

    void runLeg(std::size_t index) {
        seating_ = false;
        gun_.magazineHome = index == magazine_.legs.size();
        if (gun_.magazineHome) return;
        const TopMagazine::Leg& leg = magazine_.legs[index];
        cues_[index]();
        if (leg.mark == TopMagazine::Mark::filled) fill();
        if (leg.mark == TopMagazine::Mark::seated) seat();
        move_ = gun_.steps.animate(
            [this, fromTip = tip_, fromSwing = swing_, &leg](float t) {
                tip_ = fromTip + (leg.tip - fromTip) * t;
                swing_ = fromSwing + (leg.swing - fromSwing) * t;
            },
            {leg.time, leg.easing, [this, index] { runLeg(index + 1); }});
    }

    // Nothing feeds from it until it is seated, so the count still holds then.
    void fill() {
        gun_.roundsComing = state_.refill(capacity());
        gun_.magazineFilled = true;
        feed_.cancel();
        lag_ = 0;
    }

    void seat() {
        if (!gun_.magazineFilled) fill();
        state_._magazine_ammo_num = lastCount_ = gun_.roundsComing;
        gun_.magazine_seated = seating_ = true;
    }

    Gun& gun_;
    GunState& state_;
    const TopMagazine& magazine_;
    PartList parts_;
    Part& follower_;
    Part& catch_;
    Node rounds_;
    // Where `pose` last placed them, as count, lead and direction.
    std::optional<std::tuple<int, float, float>> roundsPlaced_;
    Node spring_;
    std::vector<Cue> cues_;

    int roundsTaken_ = 0;
    // The count when the picture last heard of it.
    int lastCount_;
    float lag_ = 0;
    Step feed_;
    std::optional<float> springEnd_;
    float tip_ = 0;
    float swing_ = 0;
    Step move_;
    bool catchPressed_ = false;
    bool seating_ = false;
};

}  // namespace

void install(Gun& gun, const TopMagazine& magazine) {
    gun.add<TopMagazineWork>(magazine);
}

}  // namespace kestan2::mechanics
