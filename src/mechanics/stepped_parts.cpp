#include "mechanics/stepped_parts.h"

#include <cmath>

namespace kestan2::mechanics {
namespace {

class TelescopicStockWork : public Mechanism {
public:
    TelescopicStockWork(Gun& gun, const TelescopicStock& stock)
        : gun_(gun),
          stock_(stock),
          still_(gun.parts["stock"]),
          sliding_(gun.parts["stock_on"]),
          sound_(gun.cue("stock")) {
        gun.onTouch(still_, [this](const Touch& touch) {
            if (touch.phase == Phase::began && !fixed() && !slide_.running()) advance();
        });
        gun.rebuilt.listen(gun.steps, [this] {
            if (!fixed()) return;
            slide_.cancel();
            stock_position_ = 0;
            length_ = 0;
        });
    }

    void pose() override {
        const Vec2 out{length_ * gun_.rearward(), 0};
        still_.shift(out).show(!slide_.running());
        sliding_.shift(out).show(slide_.running());
    }

private:
    bool fixed() const {
        if (!gun_.isFitted({"stock"})) return stock_.ownIsFixed;
        return !stock_.fixedItems.empty() && gun_.isFitted({"stock", stock_.fixedItems});
    }

    void advance() {
        sound_();
        stock_position_ = (stock_position_ + 1) % stock_.positions;
        slide_ = gun_.steps.animate(length_, stock_.step * stock_position_,
                                    {stock_position_ == 0 ? 400ms : 200ms, Easing::inOutQuad});
    }

    Gun& gun_;
    const TelescopicStock& stock_;
    Part& still_;
    Part& sliding_;
    Cue sound_;

    int stock_position_ = 0;
    float length_ = 0;
    Step slide_;
};

class FoldingPartWork : public Mechanism {
public:
    FoldingPartWork(Gun& gun, const FoldingPart& folding)
        : gun_(gun), folding_(folding), click_(gun.cue("clicking")) {
        for (const FoldingPart::Limb& limb : folding.limbs) limbs_.emplace_back(gun.parts[limb.part]);
        gun.onTouch(limbs_.front(), [this](const Touch& touch) {
            if (touch.phase == Phase::began && !turn_.running()) turn();
        });
    }

    void pose() override {
        for (std::size_t index = 0; index < limbs_.size(); ++index) {
            const FoldingPart::Limb& limb = folding_.limbs[index];
            const float rest = packed_ ? limb.packedAngle.value_or(limb.restAngle) : limb.restAngle;
            limbs_[index]
                .get()
                .stretch({std::lerp(1.f, limb.turnedLength, turned_), 1}, limb.pivot)
                .turn(std::lerp(rest, limb.turnedAngle, turned_), limb.pivot);
        }
    }

private:
    void turn() {
        turn_ = gun_.steps.animate(turned_, 1 - turned_, {folding_.turnsIn, Easing::inOutQuad, [this] {
                                                              packed_ = false;
                                                              click_();
                                                          }});
    }

    Gun& gun_;
    const FoldingPart& folding_;
    PartList limbs_;
    Cue click_;

    // From 0 at rest to 1.
    float turned_ = 0;
    bool packed_ = true;
    Step turn_;
};

}  // namespace

void install(Gun& gun, const TelescopicStock& stock) {
    gun.add<TelescopicStockWork>(stock);
}

void install(Gun& gun, const FoldingPart& folding) {
    gun.add<FoldingPartWork>(folding);
}

}  // namespace kestan2::mechanics
