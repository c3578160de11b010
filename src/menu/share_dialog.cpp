#include "menu/share_dialog.h"

#include "catalogue/items.h"
#include "engine/files.h"
#include "engine/log.h"
#include "online/photo_post.h"
#include "ui/dialog.h"
#include "ui/game.h"

namespace kestan2 {
namespace {

struct Outcome {
    Localised headline;
    Localised advice;
    Millis shownFor = 5000ms;
};

const Localised tryAgain{"Once again, a facebook button is pushed and please recontribute. ",
                         "もう一度お試し下さい"};
const Outcome success{.headline = {"Upload sucess ", "投稿が完了しました"}, .shownFor = 3000ms};
const Outcome failure{{"Upload failed timeout. ", "投稿に失敗しました"}, tryAgain};
const Outcome noNetwork{{"Upload failed. connect with a network.", "投稿に失敗しました"}, tryAgain};

std::string postText(const GunRecord& gun) {
    return "Kestan2:" + gun.GunName + "/" + items::getItem(gun.ItemId)->ItemName;
}

// It lives as long as its window, and so do the steps and answers that it waits for.
class ShareDialog {
public:
    ShareDialog(Game& game, Node window, ShareSubject subject)
        : game_(game),
          window_(std::move(window)),
          subject_(std::move(subject)),
          text_(postText(*guns::getGun(subject_.gunId))) {
        add("btn_facebook", "shared/images/btn_facebook.png", -100, soundBtnClick);
        add("btn_email", "shared/images/btn_email.png", 0, soundBtnClick);
        add("btn_cancel", game.localImage("btn_cancel.png"), 100, soundBtnClick3);
    }

private:
    void add(std::string id, const std::string& image, float dx, SharedSound sound) {
        const Node button = window_.addImage(image).setId(std::move(id)).moveTo(screenCentre + Vec2{dx, 20});
        makeButton(game_, button, [this, button] { onButton(button.id()); }, {.sound = sound});
    }

    // The microblog has a handler but no button.
    void onButton(std::string_view id) {
        if (id == "btn_facebook") return postToSocialNetwork();
        if (id == "btn_email") return mail();
        if (id == "btn_twitter") return void(window_.scope().after(500ms, [this] { tweet(); }));
        closeModal(window_, {.time = 300ms, .easing = Easing::inQuad, .onComplete = endSharing()});
    }

    std::optional<std::filesystem::path> capture(std::string_view name) const {
        const std::filesystem::path file = game_.directories.documents / name;
        if (subject_.visit.alive() && subject_.capture(file)) return file;
        return std::nullopt;
    }

    void mail() {
        const auto picture = capture("screencapture.png");
        if (!picture) return;
        window_.scope().after(500ms, [this, picture] {
            if (!game_.phone.showMailPopup({.subject = text_, .body = text_, .image = *picture})) {
                logLine("This machine cannot send mail.");
            }
        });
    }

    void tweet() {
        const ShareDelegate delegate{.twitterSuccess = [] { logLine("Twitter Success"); },
                                     .twitterFailed = [] { logLine("Failed: Invalid Token"); },
                                     .twitterCancel = [] { logLine("Twitter Cancel"); }};
        const auto picture = capture("screencapture.jpg");
        const auto jpeg = picture ? readWholeFile(*picture) : std::nullopt;
        if (jpeg) game_.twitter().tweet(delegate, text_, *jpeg);
    }

    void postToSocialNetwork() {
        if (!game_.utils.isConnect()) return conclude(noNetwork);
        const auto picture = capture("screencapture.jpg");
        if (!picture) return conclude(failure);

        showWaiting(window_);
        const Scope steps = window_.scope();
        steps.after(100ms, [this, steps, picture] {
            postPhoto(game_.phone.socialNetwork(), steps,
                      {.appId = game_.settings.addresses.socialAppId,
                       .message = text_,
                       .picture = *picture,
                       .onAnswer = [this](bool posted) { conclude(posted ? success : failure); }});
        });
        steps.after(15000ms, [this] { conclude(failure); });
    }

    void conclude(const Outcome& outcome) const {
        window_.remove();
        Toast toast = outcomeToast(game_, outcome.headline, outcome.advice, outcome.shownFor);
        toast.onGone = endSharing();
        showToast(game_, std::move(toast));
    }

    Action endSharing() const {
        return [&game = game_] { game.is_share = false; };
    }

    Game& game_;
    Node window_;
    ShareSubject subject_;
    std::string text_;
};

}  // namespace

void createShare(Game& game, const ShareSubject& subject) {
    if (game.is_share || !subject.visit.alive() || subject.is_customing()) return;
    game.sound.playSound(soundBtnClick);
    game.is_share = true;
    const Node window = openDialog(game, game.stage.root(),
                                   {"Do you want to post a capture image ?", "画像を投稿しますか？"});
    window.own<ShareDialog>(game, window, subject);
}

}  // namespace kestan2
