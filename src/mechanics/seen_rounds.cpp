#include "mechanics/seen_rounds.h"

namespace kestan2::mechanics {
namespace {

class SeenRoundsWork : public Mechanism {
public:
    SeenRoundsWork(Gun& gun, const SeenRounds& rounds)
        : gun_(gun), rounds_(rounds), images_(gun.parts.all(rounds.images)) {}

    void pose() override {
        if (gun_.magazineFilled) shown_ = gun_.roundsInFilledMagazine();
        // The image of the last round shown; -1 for none.
        const int last = shown_ > 0 ? (shown_ - 1) / rounds_.roundsEach : -1;
        for (int index = 0; index < std::ssize(images_); ++index) {
            const bool seen = rounds_.stacked ? index <= last : index == last;
            images_[static_cast<std::size_t>(index)].get().show(seen);
        }
    }

private:
    Gun& gun_;
    const SeenRounds& rounds_;
    PartList images_;
    int shown_ = 0;
};

}  // namespace

void install(Gun& gun, const SeenRounds& rounds) {
    gun.add<SeenRoundsWork>(rounds);
}

}  // namespace kestan2::mechanics
