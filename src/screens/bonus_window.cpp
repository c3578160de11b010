#include "screens/bonus_window.h"

#include <cmath>

#include "catalogue/bonus.h"
#include "ui/dialog.h"
#include "ui/game.h"

namespace kestan2 {
namespace {

constexpr Millis fadeInTime = 1000ms;
constexpr Millis stepTime = 100ms;
constexpr float swipeLength = 100;
constexpr float finishHiddenX = 1000;
constexpr float finishShownX = 700;
constexpr Color brown{157, 63, 21};

struct CardLook {
    const char* frame;
    Color ink;
    float nameSize;
};

constexpr CardLook dayLook{"shared/images/bonus_window.png", colors::teal, 20};
constexpr CardLook finishLook{"shared/images/bonus_window_finish.png", brown, 25};

Node addCard(const Node& parent, int day, const CardLook& look) {
    const BonusRecord& prize = bonus::getBonusList()[static_cast<std::size_t>(day - 1)];
    const Node card = parent.addGroup();
    card.addImage(look.frame);
    card.addImage("guns_images/" + prize.Img).setSize({200, 200});
    card.addText("Day " + std::to_string(day), 25, look.ink).setY(-120);
    card.addText(prize.BonusName, look.nameSize, look.ink).setMaxWidth(220).setY(120);
    return card;
}

// Takes a card to its place, `position` days after the one at the centre. Only its neighbours show.
Tween placeAt(int position, Millis time) {
    const auto distance = static_cast<float>(std::abs(position));
    const float side = position < 0 ? -1 : 1;
    const Vec2 offset =
        position == 0 ? Vec2{} : Vec2{distance == 1 ? 50 : 150, side * (130 + 100 * distance)};
    return {.x = screenCentre.x + offset.x,
            .y = screenCentre.y + offset.y,
            .scale = position == 0 ? 1 : 0.8,
            .alpha = distance <= 1 ? 1 : 0,
            .time = time,
            .easing = Easing::outQuad};
}

class DayCards {
public:
    DayCards(const Node& window, int today) : today_(today), scope_(window.scope()) {
        finishCard_ = addCard(window, lastDay_, finishLook).moveTo({finishHiddenX, 240}).setScale(0.6).hide();
        const Node stack = window.addGroup();
        for (int day = 1; day <= lastDay_; ++day) {
            const Node card = cards_.emplace_back(addCard(stack, day, dayLook));
            const Node stamp =
                card.addImage("shared/images/bonus_aprroved.png").setAlpha(0.7).setVisible(day < today);
            if (day == today) stamp_ = stamp;
        }
        arrange(0ms);
        scope_.after(fadeInTime, [this] { runIntro(); });
    }

    bool stampStarted() const { return stamp_.visible(); }

    void swipe(Vec2 travel) {
        if (std::abs(travel.x) <= swipeLength && std::abs(travel.y) > swipeLength) {
            browse(travel.y > 0 ? -1 : 1);
        }
    }

    void browse(int days) {
        const int wanted = centreDay_ + days;
        if (isMove_ || wanted < 1 || wanted > lastDay_) return;
        slideFinishCard(finishHiddenX);
        stepTo(wanted, [this] { isMove_ = false; });
    }

private:
    Node card(int day) const {
        return day >= 1 && day <= lastDay_ ? cards_[static_cast<std::size_t>(day - 1)] : Node();
    }

    void arrange(Millis time) {
        for (int day = 1; day <= lastDay_; ++day) card(day).to(placeAt(day - centreDay_, time));
        for (const int position : {-2, -1, 2, 1, 0}) card(centreDay_ + position).toFront();
    }

    void stepTo(int day, Action then) {
        isMove_ = true;
        centreDay_ = day;
        arrange(stepTime);
        scope_.after(stepTime, std::move(then));
    }

    void runIntro() {
        if (centreDay_ < today_) return stepTo(centreDay_ + 1, [this] { runIntro(); });
        isMove_ = false;
        scope_.after(500ms, [this] { stampToday(); });
    }

    void stampToday() {
        const auto previewFinish = [this] {
            if (today_ != lastDay_) slideFinishCard(finishShownX);
        };
        stamp_.show().setScale(5).to({.scale = 1,
                                      .rotation = 1800,
                                      .time = 2000ms,
                                      .easing = Easing::outQuad,
                                      .onComplete = previewFinish});
    }

    void slideFinishCard(float x) {
        finishCard_.scope().cancelAll();
        finishCard_.show().to({.x = x, .time = 500ms, .easing = Easing::inOutQuad});
    }

    const int lastDay_ = static_cast<int>(bonus::getBonusList().size());
    const int today_;
    int centreDay_ = 1;
    // Swipes wait for the intro and for each step.
    bool isMove_ = true;
    Scope scope_;
    std::vector<Node> cards_;
    Node stamp_;
    Node finishCard_;
};

}  // namespace

void openBonusWindow(Game& game, int day, Action onClosed) {
    const Node window = openModal(game.stage.root(), {.fadeIn = fadeInTime});
    window.addImage("shared/images/bonus_shade.png").setSize(screenArea.size).moveTo(screenCentre);
    window.addImage("shared/images/bonus_title.png").setId("bonus_title").moveTo({100, 240});
    DayCards& cards = window.own<DayCards>(window, day);

    const Node background = window.find("bg");
    background.onWheel([&cards](float turn) { cards.browse(turn > 0 ? -1 : 1); });
    background.onTouch([&cards](const Touch& touch) {
        if (touch.isOver()) cards.swipe(touch.at - touch.start);
        return true;
    });

    addCloseButton(game, window,
                   {.id = "close",
                    .at = {700, 390},
                    .fade = {.time = 900ms, .easing = Easing::inQuad, .onComplete = std::move(onClosed)},
                    .style = {.enabled = [&cards] { return cards.stampStarted(); }}});
}

}  // namespace kestan2
