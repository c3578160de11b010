#include "screens/first_start.h"

#include <fmt/core.h>

#include "menu/invite.h"
#include "ui/dialog.h"
#include "ui/game.h"
#include "ui/keypad.h"
#include "ui/pp_event.h"

namespace kestan2 {
namespace {

constexpr int pointsPerFriend = 2000;
// Both windows carry it in turn.
constexpr const char* windowId = "inviteGroup";

// What went wrong, on the second line under the failure.
Localised failureOf(RestoreOutcome outcome) {
    switch (outcome) {
    case RestoreOutcome::tooLarge:
        return {"The copy on the server is too large to restore.",
                "サーバーのデータが大きすぎて、復旧できません。"};
    case RestoreOutcome::unreadable:
        return {"The backup could not be read. Nothing has been changed.",
                "バックアップを読み取れませんでした。データは変更されていません。"};
    case RestoreOutcome::notStored:
        return {"It could not be saved. Nothing has been changed.",
                "保存できませんでした。データは変更されていません。"};
    default: return checkNetwork;
    }
}

void restoreFromServer(Game& game, const Node& question) {
    showWaiting(question);
    game.server.getRepair(game.scope().guard([&game, question](RestoreOutcome outcome) {
        question.remove();
        showToast(game, outcome == RestoreOutcome::restored
                            ? outcomeToast(game, {"Repair sucess ", "復旧に成功しました"}, {}, 3000ms)
                            : outcomeToast(game, {"Repair failed. ", "復旧に失敗しました"},
                                           failureOf(outcome), 5000ms));
    }));
}

void openRestoreQuestion(Game& game) {
    const Localised words{"Is the past purchase information succeeded?", "以前のデータを復旧しますか？"};
    const Node question = openDialog(game, game.stage.root(), words).setId(windowId);

    const auto accept = [&game, question] { restoreFromServer(game, question); };
    const auto decline = [&game, question] {
        // An answer that cannot be stored is asked for again, and the copy must then still be there.
        if (game.db.transaction([&] { game.db.setConfigRepaire(RepairFlag::declined); })) {
            game.server.resetData();
        }
        closeModal(question, {.time = 300ms, .easing = Easing::inQuad, .delay = 100ms});
    };
    addChoice(game, question, {"btn_yes", "shared/images/btn_yes.png", -70, accept});
    addChoice(game, question, {"btn_no", "shared/images/btn_no.png", 70, decline});
}

Localised reasonFor(InviteError error) {
    switch (error) {
    case InviteError::serverBusy: return {"Server busy, Please try later", "サーバが混雑しています"};
    case InviteError::badKey:
        return {"Invite key error, Please check invite key once again.", "招待IDが無効です"};
    case InviteError::notInvitable: return {"He cannot be invited.", "招待IDが無効です"};
    case InviteError::alreadyInvited: return {"It is already invited.", "既に招待されています"};
    default: return {};
    }
}

// A player who has given up waiting and chosen "no code" still gets the points, but the restore question
// then decides about the server's copy.
void acceptInvitation(Game& game, const Node& window) {
    const auto settle = [&] {
        if (window) game.db.setConfigRepaire(RepairFlag::invited);
    };
    if (!thankFriends(game, 1, settle) || !window) return;
    game.server.resetData();
    closeModal(window, {.time = 0ms, .delay = 500ms});
}

class CodeSender {
public:
    CodeSender(Game& game, Node window, TypedRow code)
        : game_(game), window_(std::move(window)), code_(std::move(code)) {}

    void operator()() const {
        if (!game_.utils.isConnect()) return showInviteOffline(game_);
        const std::string code = code_.text();
        if (code.empty() || std::exchange(*waiting_, true)) return;
        game_.server.invited(code,
                             game_.scope().guard([*this](std::optional<InviteError> error) { hear(error); }));
    }

private:
    void hear(std::optional<InviteError> error) const {
        *waiting_ = false;
        if (!error) return;
        if (error == InviteError::none) return acceptInvitation(game_, window_);
        showInviteToast(game_, {.lines = {{game_.text(reasonFor(*error))}},
                                .shownFor = 5000ms,
                                .frame = "shared/images/toast_mini.png",
                                .y = 30});
    }

    Game& game_;
    Node window_;
    TypedRow code_;
    // One code is under way at a time, so that an impatient second press is not paid too.
    std::shared_ptr<bool> waiting_ = std::make_shared<bool>(false);
};

}  // namespace

void settleFirstStart(Game& game) {
    if (game.stage.root().find(windowId)) return;
    const Node window =
        openModal(game.stage.root(), {.dimming = 1, .frame = "shared/images/invite_window.png"});
    window.setId(windowId);
    const Localised prompt{"Please input, supposing you have an invitation code.",
                           "招待コードがある場合は入力してください"};
    addLines(window, {{game.text({"Welcome to KESTAN2", "ようこそ KESTAN2 へ"}), 18, -177},
                      {game.text(prompt), 18, -154}});
    const TypedRow code(window, {.first = {150, 240}, .spacing = 25, .size = 40, .longest = 8});
    addKeypad(game, window, {500, 150}, code);
    window.addRect(Rect::around({400, 400}, {710, 2}), colors::teal);

    const auto noCode = [&game, window] {
        window.remove();
        openRestoreQuestion(game);
    };
    addButton(game, window,
              {"btn_yes", "shared/images/btn_ok.png", {330, 430}, CodeSender(game, window, code)});
    addButton(game, window, {"btn_cancel", "shared/images/btn_nothing.png", {470, 430}, noCode});
}

bool thankFriends(Game& game, int friends, const std::function<void()>& record) {
    const int points = friends * pointsPerFriend;
    return pointGetEvent(game, fmt::format("Thanks Friend. Get {} PP", points), points, record);
}

}  // namespace kestan2
