#include "mechanics/feed_cartridge.h"

namespace kestan2::mechanics {
namespace {

class FeedCartridgeWork : public Mechanism {
public:
    FeedCartridgeWork(Gun& gun, const FeedCartridge& feed)
        : gun_(gun),
          state_(gun.state),
          feed_(feed),
          round_(gun.parts["anm_barret"].usePicture(gun.picturePath("barrett_ib.png"), {})),
          moves_(gun.game.clock) {
        backOnMagazine();
        gun.fired.listen(gun.steps, [this] { backOnMagazine(); });
        gun.roundPulledOut.listen(gun.steps, [this](float) { backOnMagazine(); });
        gun.slideMoved.listen(gun.steps, [this](const SlideMove& move) { ride(move.offset); });
        gun.slideReturning.listen(gun.steps, [this](const SlideReturn& slide) { followSlideHome(slide); });
    }

    // While it lies on the magazine, it is there only with the magazine.
    void pose() override {
        round_.turn(station_.angle, {}).shift(station_.at);
        round_.show(feed_riding_ ? state_._is_ammo_loaded
                                 : state_._magazine_ammo_num > 0 && gun_.magazineHome);
    }

private:
    void backOnMagazine() {
        moves_.restart();
        feed_riding_ = false;
        station_ = feed_.onMagazine;
    }

    void ride(float slideOffset) {
        if (!feed_riding_) return;
        moves_.restart();
        station_ = {feed_.chambered.at + Vec2{slideOffset * gun_.rearward(), 0}, feed_.chambered.angle};
    }

    void followSlideHome(const SlideReturn& slide) {
        if (!slide.goesHome || !state_._is_ammo_loaded) return;
        if (!std::exchange(feed_riding_, true) && slide.from > feed_.stripsBeyond) return feedBarrett();
        moveTo(feed_.chambered, {slide.time, Easing::inExpo});
    }

    void feedBarrett() {
        gun_.magazineLooksLoaded = false;
        const auto arrive = [this] {
            if (gun_.magazine_seated) gun_.magazineLooksLoaded = state_._magazine_ammo_num > 1;
        };
        moveTo(feed_.tipped, {60ms, Easing::outExpo, [=, this] {
                                  moveTo(feed_.chambered, {120ms, Easing::linear, arrive});
                              }});
    }

    void moveTo(const FeedCartridge::Station& station, Motion motion) {
        moves_.scope().animate(station_.angle, station.angle, {motion.time, motion.easing});
        moves_.scope().animate(station_.at, station.at, std::move(motion));
    }

    Gun& gun_;
    const GunState& state_;
    const FeedCartridge& feed_;
    Part& round_;

    FeedCartridge::Station station_;
    // It has been fed, and goes back with the slide.
    bool feed_riding_ = false;
    Lifetime moves_;
};

}  // namespace

void install(Gun& gun, const FeedCartridge& feed) {
    gun.add<FeedCartridgeWork>(feed);
}

}  // namespace kestan2::mechanics
