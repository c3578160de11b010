#include "mechanics/stepped_parts.h"

#include <cmath>

namespace kestan2::mechanics {
namespace {

// One axis along which a stock, or a rest on it, steps out and back.
struct Stepping {
    float step = 0;
    int position = 0;
    float length = 0;
    Step slide;

    void jumpTo(int to) {
        slide.cancel();
        position = to;
        length = step * static_cast<float>(to);
    }
};

class TelescopicStockWork : public Mechanism {
public:
    TelescopicStockWork(Gun& gun, const TelescopicStock& stock)
        : gun_(gun),
          stock_(stock),
          still_(gun.parts["stock"]),
          sliding_(gun.parts.has("stock_on") ? &gun.parts["stock_on"] : nullptr),
          carried_(gun.parts.all(stock.carries)),
          sound_(gun.cue(stock.sound)) {
        length_.step = stock.step;
        length_.jumpTo(stock.startsAt - 1);
        const auto onTouch = [this](const Touch& touch) {
            if (touch.phase == Phase::began && !fixed() && !busy()) advance(length_, stock_.stepsIn);
        };
        if (stock.touchedBy.empty()) {
            gun.onTouch(still_, onTouch);
            for (Part& part : carried_) gun.onTouch(part, onTouch);
        } else {
            for (Part& part : gun.parts.all(stock.touchedBy)) gun.onTouch(part, onTouch);
        }
        if (stock.riser) installRiser(*stock.riser);
        gun.rebuilt.listen(gun.steps, [this] {
            if (fixed() || stock_.closesOnRebuild) length_.jumpTo(0);
        });
    }

    void pose() override {
        const float drop = stock_.step == 0 ? 0 : length_.length * stock_.drop / stock_.step;
        const Vec2 out{length_.length * gun_.rearward(), drop};
        for (Part& part : carried_) part.shift(out);
        for (Part& part : risen_) part.shift(out + Vec2{0, -rise_.length});
        if (!sliding_) {
            still_.shift(out);
            return;
        }
        still_.shift(out).show(!length_.slide.running());
        sliding_->shift(out).show(length_.slide.running());
    }

private:
    bool fixed() const {
        if (!gun_.isFitted({"stock"})) return stock_.ownIsFixed;
        return !stock_.fixedItems.empty() && gun_.isFitted({"stock", stock_.fixedItems});
    }

    bool busy() const { return length_.slide.running() || rise_.slide.running(); }

    void installRiser(const TelescopicStock::Riser& riser) {
        risen_ = gun_.parts.all(riser.carries);
        rise_.step = riser.step;
        rise_.jumpTo(riser.startsAt - 1);
        for (Part& part : gun_.parts.all(riser.touchedBy)) {
            gun_.onTouch(part, [this](const Touch& touch) {
                if (touch.phase == Phase::began && !fixed() && !busy()) advance(rise_, stock_.stepsIn);
            });
        }
    }

    void advance(Stepping& axis, Millis stepsIn) {
        sound_();
        axis.position = (axis.position + 1) % stock_.positions;
        axis.slide = gun_.steps.animate(axis.length, axis.step * static_cast<float>(axis.position),
                                        {axis.position == 0 ? stock_.closesIn : stepsIn, Easing::inOutQuad});
    }

    Gun& gun_;
    const TelescopicStock& stock_;
    Part& still_;
    Part* sliding_;
    PartList carried_;
    PartList risen_;
    Cue sound_;

    Stepping length_;
    Stepping rise_;
};

class FoldingPartWork : public Mechanism {
public:
    FoldingPartWork(Gun& gun, const FoldingPart& folding)
        : gun_(gun),
          folding_(folding),
          button_(folding.button ? &gun.parts[folding.button->part] : nullptr),
          sound_(gun.cue(folding.sound)) {
        for (const FoldingPart::Limb& limb : folding.limbs) limbs_.emplace_back(gun.parts[limb.part]);
        gun.onTouch(button_ ? *button_ : limbs_.front().get(), [this](const Touch& touch) {
            if (touch.phase == Phase::began && !busy()) onTap();
        });
        if (folding.opensWithAction) {
            gun.slideMoved.listen(gun.steps, [this](const SlideMove&) { open(); });
            gun.fired.listen(gun.steps, [this] { open(); });
        }
        if (!folding.restsOnRebuild) return;
        gun.rebuilt.listen(gun.steps, [this] {
            for (const Step& step : {turn_, press_, drop_}) step.cancel();
            turned_ = 0;
            pressed_ = 0;
            dropped_ = 0;
        });
    }

    void pose() override {
        const Vec2 dropped = folding_.drops ? folding_.drops->by * dropped_ : Vec2{};
        for (std::size_t index = 0; index < limbs_.size(); ++index) {
            const FoldingPart::Limb& limb = folding_.limbs[index];
            limbs_[index]
                .get()
                .stretch(
                    {std::lerp(1.f, limb.turnedLength, turned_), std::lerp(1.f, limb.turnedHeight, turned_)},
                    limb.pivot)
                .turn(angleOf(limb), limb.pivot)
                .shift(dropped);
        }
        if (!button_) return;
        const FoldingPart::Limb& first = folding_.limbs.front();
        button_->shift(folding_.button->press * pressed_).turn(angleOf(first), first.pivot);
    }

private:
    float angleOf(const FoldingPart::Limb& limb) const {
        const float rest = packed_ ? limb.packedAngle.value_or(limb.restAngle) : limb.restAngle;
        return std::lerp(rest, limb.turnedAngle, turned_);
    }

    // A button that is springing back may be pressed again.
    bool busy() const { return turn_.running() || drop_.running() || (press_.running() && !releasing_); }

    void onTap() {
        if (folding_.heard == FoldingPart::Heard::atTap) sound_();
        if (button_) return press();
        if (!folding_.drops || turned_ != 0) return turn();
        drop_ = gun_.steps.animate(dropped_, 1, {folding_.drops->in, folding_.easing, [this] { turn(); }});
    }

    void press() {
        press_.cancel();
        releasing_ = false;
        press_ =
            gun_.steps.animate(pressed_, 1, {folding_.button->pressedIn, Easing::inQuad, [this] { turn(); }});
    }

    void turn() {
        turn_ =
            gun_.steps.animate(turned_, 1 - turned_, {folding_.turnsIn, folding_.easing, [this] { rest(); }});
    }

    void rest() {
        packed_ = false;
        if (folding_.heard == FoldingPart::Heard::atRest) sound_();
        if (button_) release();
        if (turned_ == 0 && dropped_ > 0) {
            drop_ = gun_.steps.animate(dropped_, 0, {folding_.drops->in, folding_.easing});
        }
    }

    void open() {
        if (turned_ == 0 && !busy()) turn();
    }

    void release() {
        releasing_ = true;
        press_ = gun_.steps.animate(pressed_, 0, {folding_.button->releasedIn, Easing::linear});
    }

    Gun& gun_;
    const FoldingPart& folding_;
    PartList limbs_;
    Part* button_;
    Cue sound_;

    // From 0 at rest to 1.
    float turned_ = 0;
    float pressed_ = 0;
    float dropped_ = 0;
    bool releasing_ = false;
    bool packed_ = true;
    Step turn_;
    Step press_;
    Step drop_;
};

class SequenceStockWork : public Mechanism {
public:
    SequenceStockWork(Gun& gun, const SequenceStock& stock)
        : gun_(gun),
          stock_(stock),
          still_(gun.parts["stock"]),
          folding_(gun.parts[stock.folding]),
          unfolding_(gun.parts[stock.unfolding]),
          shadow_(gun.parts["shadow"]),
          foldedShadow_(stock.foldedShadow.empty() ? nullptr : &gun.parts[stock.foldedShadow]),
          sound_(gun.cue("stock")) {
        if (foldedShadow_) gun.castsShadow(*foldedShadow_);
        for (Part* sheet : {&folding_, &unfolding_}) {
            gun.onTouch(
                *sheet, [this](const Touch& touch) { onTouch(touch); }, [this] { return !fixed(); });
        }
        gun.rebuilt.listen(gun.steps, [this] {
            run_.cancel();
            folded_ = false;
            ran_ = false;
            frame_ = 0;
            for (Part* sheet : {&folding_, &unfolding_}) sheet->node().setFrameSize(stock_.frameSize);
        });
    }

    void pose() override {
        const bool fixed = this->fixed();
        // Once it has unfolded, the folding run waits at its first frame, which is the other's last.
        const bool unfolding = !folded_ && ran_;
        still_.show(fixed);
        folding_.show(!fixed && !unfolding);
        unfolding_.show(!fixed && unfolding);
        const int frame = std::min(static_cast<int>(frame_), stock_.frames - 1);
        folding_.node().setFrame(unfolding ? 0 : frame);
        unfolding_.node().setFrame(unfolding ? frame : 0);
        if (foldedShadow_) {
            const float run = std::min(frame_ / static_cast<float>(stock_.frames), 1.f);
            const float folded = fixed ? 0 : folded_ ? run : ran_ ? 1 - run : 0;
            shadow_.fade(1 - folded);
            foldedShadow_->fade(folded);
        }
    }

private:
    bool fixed() const { return gun_.isFitted({"stock"}); }

    void onTouch(const Touch& touch) {
        if (touch.phase != Phase::began || run_.running()) return;
        sound_();
        folded_ = !folded_;
        ran_ = true;
        frame_ = 0;
        run_ =
            gun_.steps.animate(frame_, static_cast<float>(stock_.frames), {stock_.playsIn, Easing::linear});
    }

    Gun& gun_;
    const SequenceStock& stock_;
    Part& still_;
    Part& folding_;
    Part& unfolding_;
    Part& shadow_;
    Part* foldedShadow_;
    Cue sound_;

    bool folded_ = false;
    // It has been worked since the gun was built.
    bool ran_ = false;
    // Along the run that shows, in frames.
    float frame_ = 0;
    Step run_;
};

}  // namespace

void install(Gun& gun, const SequenceStock& stock) {
    gun.add<SequenceStockWork>(stock);
}

void install(Gun& gun, const TelescopicStock& stock) {
    gun.add<TelescopicStockWork>(stock);
}

void install(Gun& gun, const FoldingPart& folding) {
    gun.add<FoldingPartWork>(folding);
}

}  // namespace kestan2::mechanics
