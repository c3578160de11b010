#include "screens/secret.h"

#include "ui/button.h"
#include "ui/game.h"
#include "ui/text_field.h"

namespace kestan2 {
namespace {

constexpr int codePoints = 2000;
constexpr float textSize = 22;

}  // namespace

SecretScene::SecretScene(Game& game, const Node& view)
    : game_(game), status_(view.addText("", textSize).moveTo({400, 60})), form_(view.addGroup()) {
    addButton(game, view,
              {.id = "head_back",
               .image = "shared/images/ic_return.png",
               .at = {770, 30},
               .action = [&game] { game.utils.returnFromVisit(); },
               .style = {.sound = std::nullopt}});

    form_.addText(game.text({"Thank you for trial.", "ご試用ありがとうございます。"}), textSize)
        .moveTo({400, 100});
    form_
        .addText(game.text({"Please input promotion-code.", "プロモーションコードを入力して下さい。"}),
                 textSize)
        .moveTo({400, 130});
    addTextField(
        game.stage, form_,
        {.area = {{200, 160}, {400, 75}}, .onSubmit = [this](const std::string& code) { submit(code); }});
    sendButton_ = addButton(game, form_,
                            {.id = "btn_send",
                             .image = "shared/images/btn_ok.png",
                             .at = {555, 270},
                             .action = [this] { send(); },
                             .style = {.sound = std::nullopt, .enabled = [this] { return !code_.empty(); }}});
    submit("");
}

void SecretScene::submit(const std::string& code) {
    code_ = code;
    sendButton_.setAlpha(code.empty() ? 0.35 : 1);
}

// The answer may come after the screen has gone, so its listener holds only handles.
void SecretScene::send() {
    game_.server.sendPromotionCode(code_, codePoints, [status = status_, form = form_](bool accepted) {
        // A second press is refused as used, which must not take back the good news.
        if (!form.visible()) return;
        status.setText(accepted ? "コードの認証が完了しました" : "該当のコードはありません");
        form.setVisible(!accepted);
    });
}

}  // namespace kestan2
