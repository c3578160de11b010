#include "screens/gacha_round.h"

#include <fmt/core.h>

#include "screens/checkout.h"
#include "ui/dialog.h"
#include "ui/game.h"
#include "ui/reticle.h"

namespace kestan2 {
namespace {

constexpr Millis curtainFade = 1500ms;
constexpr Millis pictureFade = 300ms;
// Between one draw and the next, and between their prizes.
constexpr Millis stagger = 500ms;
constexpr Millis drawTime = 3000ms;

void refuse(Game& game, const Node& parent, Payment reason) {
    const Localised text = reason == Payment::pointsShort
                               ? Localised{"The point is lacking. ", "ポイントが足りません"}
                               : notStoredText;
    const Node toast = openModal(parent, {.frame = "shared/images/toast_large.png"});
    toast.addText(game.text(text), 16, gachaTeal).moveTo(screenCentre);
    closeModal(toast, {.time = 500ms, .delay = 2500ms});
}

Vec2 drawPlace(int index, int draws) {
    const int firstX = draws == 1 ? 0 : draws == 2 ? -140 : -230;
    return screenCentre + Vec2{firstX + index * (draws == 2 ? 280 : 240), 0};
}

// The show of one round, on a layer that owns it.
class Round {
public:
    Round(Game& game, Node layer, const GachaOrder& order)
        : game_(game), layer_(std::move(layer)), order_(order) {
        drawPrizes();
        layer_.addRect(screenArea, colors::black)
            .setAlpha(0)
            .to({.alpha = 1, .time = curtainFade, .onComplete = [this] { showBackdrop(); }});
    }

private:
    struct Draw {
        const ItemRecord* prize = nullptr;
        Vec2 at;
        Node finishedMark;
        bool finished = false;
        // The new level of a prize that was owned already.
        std::optional<int> level;
    };

    void drawPrizes() {
        auto prizes = items::getGachaItems(order_.machine.GachaID);
        for (int index = 0; index < order_.draws; ++index) {
            const GachaItemRecord* won =
                items::getGachaItem(items::lotteryGacha(prizes, game_.random).value());
            draws_.push_back({.prize = items::getItem(won->ItemId), .at = drawPlace(index, order_.draws)});
        }
    }

    Node addFaded(std::string_view image, Vec2 at) const {
        return layer_.addImage(image).moveTo(at).setAlpha(0);
    }

    void showBackdrop() {
        const Node backdrop = addFaded("shared/images/gacha_bg.jpg", screenCentre);
        const auto shake = [backdrop, &random = game_.random] {
            backdrop.moveTo(screenCentre + Vec2{random.between(-20, 20), random.between(-20, 20)});
        };
        shake();
        backdrop.scope().every(100ms, shake);
        backdrop.to({.alpha = 1, .time = curtainFade});
        addFaded("shared/images/gacha_shadow.png", screenCentre)
            .to({.alpha = 1, .time = curtainFade, .onComplete = [this] { startDraws(); }});
    }

    void startDraws() {
        Millis delay = 0ms;
        for (Draw& draw : draws_) layer_.scope().after(delay += stagger, [this, &draw] { run(draw); });
        watch_ = layer_.scope().every(2000ms, [this] {
            if (draws_.back().finished) showResults();
        });
    }

    void run(Draw& draw) {
        const Node glyphs = TextAnime(layer_, game_.random, 1, {draw.at + Vec2{-109, -120}, {129, 200}});
        const Node frame = addFaded("shared/images/wd_gacha.png", draw.at);
        const Node executing = addFaded("shared/images/gacha_executing.png", draw.at);
        draw.finishedMark = addFaded("shared/images/gacha_finished.png", draw.at);
        // A long row would run on into the next draw.
        glyphs.setClip(Rect::around(draw.at, frame.size() - Vec2{8, 8}));

        frame.to({.alpha = 1, .time = pictureFade});
        executing.to({.alpha = 1, .time = pictureFade, .delay = pictureFade});
        layer_.scope().after(pictureFade + drawTime, [&draw, glyphs, executing] {
            executing.hide();
            glyphs.remove();
            draw.finished = true;
            draw.finishedMark.to({.alpha = 1, .time = pictureFade});
        });
    }

    void showResults() {
        watch_.cancel();
        if (const Payment payment = settle(); payment != Payment::made) {
            refuse(game_, layer_.parent(), payment);
            layer_.remove();
            return;
        }
        Millis delay = 0ms;
        for (const Draw& draw : draws_) {
            draw.finishedMark.hide();
            layer_.scope().after(delay += stagger, [this, &draw] { reveal(draw); });
        }
        addGachaClose(game_, layer_, 430)
            .setAlpha(0)
            .to({.alpha = 1,
                 .time = pictureFade,
                 .delay = delay + pictureFade + 500ms,
                 .easing = Easing::outQuad});
    }

    // The prizes are taken in turn, so one that is drawn twice is granted and then strengthened.
    Payment settle() {
        Checkout checkout(game_);
        return checkout.pay(order_.machine.PayType, order_.price, [&] {
            for (Draw& draw : draws_) {
                const ItemRecord& prize = *draw.prize;
                if (items::showsAsOwned(prize, game_.db.ownership())) {
                    draw.level = game_.db.getItemLevel(prize.ItemId).value_or(1) + 1;
                    game_.db.setItemLevel(prize.MatchGunID, prize.ItemId, *draw.level);
                } else {
                    checkout.grant(prize);
                }
            }
        });
    }

    void reveal(const Draw& draw) {
        const auto showLevel = [this, &draw] {
            if (!draw.level) return;
            const std::string words = game_.text({"Item strengthening", "アイテム強化"});
            layer_.addText(fmt::format("{} +{}", words, *draw.level), 16, gachaTeal)
                .moveTo(draw.at + Vec2{0, -160});
        };
        game_.sound.playSound(soundHelp);
        addFaded(items::largePicture(*draw.prize), draw.at)
            .setScale(0.7)
            .to({.alpha = 1, .time = pictureFade, .easing = Easing::outQuad, .onComplete = showLevel});
    }

    Game& game_;
    Node layer_;
    GachaOrder order_;
    std::vector<Draw> draws_;
    Step watch_;
};

}  // namespace

void playRound(Game& game, const Node& parent, const GachaOrder& order) {
    if (balance(game, order.machine.PayType) < order.price) return refuse(game, parent, Payment::pointsShort);
    const Node layer = openModal(parent, {.dimming = 0});
    layer.own<Round>(game, layer, order);
}

Node addGachaClose(Game& game, const Node& window, float y, Action onGone) {
    return addCloseButton(game, window,
                          {.at = {DspW / 2, y},
                           .fade = {.time = 500ms, .onComplete = std::move(onGone)},
                           .style = {.actsOn = ActsOn::lift}});
}

}  // namespace kestan2
