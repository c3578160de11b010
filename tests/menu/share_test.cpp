#include "engine/files.h"
#include "support/rig.h"

namespace kestan2 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string postText = "Kestan2:GLOCK 17/9x19 Parabellum";

// No control leads to the handlers under test, so one that shows is given their id.
void tapAs(Rig& rig, const std::string& shown, const std::string& id) {
    const Node control = rig.shown(shown).setId(id);
    rig.tap(id);
    control.setId(shown);
}

struct Sharer : Rig {
    explicit Sharer(RigOptions options = {}) : Rig(std::move(options)) {
        open(Page::gunmain, {.gun_id = "g17"});
        run(5s);
    }

    void share() { tapAs(*this, "menu_kp", "menu_share"); }

    void logIn() {
        share();
        tap("btn_facebook");
        run(400ms);
        phone.social.tell({.phase = "login"});
    }

    void answer(HttpResponse response) {
        phone.social.tell({.type = SocialEvent::Type::request, .response = std::move(response)});
    }

    void expectToast(const std::string& words, Millis time) {
        run(time - 100ms);
        EXPECT_TRUE(sees(words)) << testing::PrintToString(texts());
        EXPECT_TRUE(game().is_share);
        run(450ms);
        EXPECT_FALSE(shown("toast"));
        EXPECT_FALSE(game().is_share);
    }
};

TEST(MenuHandlers, LeadToTheLotteryAndShareNothingWithoutAGunOrOverThePartsWindow) {
    Sharer rig;
    rig.tap("menu_customize");
    rig.run(1s);
    rig.share();
    EXPECT_FALSE(rig.game().is_share);

    rig.open(Page::gunlist);
    rig.share();
    EXPECT_FALSE(rig.game().is_share);

    rig.open(Page::gunmain, {.gun_id = "g17"});
    tapAs(rig, "menu_kp", "menu_gacha");
    rig.run(1s);
    EXPECT_EQ(rig.game().page, Page::gacha);
    rig.tap("menu_return");
    rig.run(1s);
    EXPECT_TRUE(rig.sees("GLOCK 17"));
}

TEST(Sharing, MailAndMicroblogSendThePictureAndLeaveTheDialogOpen) {
    Sharer rig(
        {.settings = {.addresses = {.gameApiBase = "http://game.test", .microblog = {"key", "secret"}}}});
    rig.db().getConfigTwitterToken("token", "secret");
    rig.share();
    rig.tap("btn_email");
    tapAs(rig, "btn_email", "btn_twitter");
    rig.run(500ms);

    ASSERT_EQ(rig.phone.mails.size(), 1);
    EXPECT_EQ(rig.phone.mails[0].subject, postText);
    EXPECT_THAT(readWholeFile(rig.phone.mails[0].image).value_or(""), testing::StartsWith("\x89PNG"));
    const HttpRequest& post = rig.network.requests.back();
    EXPECT_EQ(post.url, "http://game.test/api/");
    EXPECT_TRUE(post.body.find(postText) < post.body.find("\r\n\r\n\xff\xd8"));

    rig.tap("btn_cancel");
    EXPECT_TRUE(rig.game().is_share);
    rig.run(300ms);
    EXPECT_FALSE(rig.game().is_share);
}

TEST(Sharing, OnlyAnAnswerWithAnIdAndNoErrorIsASuccess) {
    Sharer rig({.settings = {.addresses = {.socialAppId = "42"}}});
    const FakeSocialNetwork& social = rig.phone.social;
    rig.logIn();
    EXPECT_EQ(social.appId, "42");
    EXPECT_THAT(social.permissions, ElementsAre("publish_stream"));
    ASSERT_EQ(social.requests.size(), 1);
    EXPECT_EQ(social.requests[0].path, "me/photos");
    EXPECT_EQ(social.requests[0].message, postText);
    EXPECT_TRUE(exists(social.requests[0].picture));
    rig.answer({false, 200, R"({"id": "7"})"});
    rig.expectToast("Upload sucess", 3s);

    for (const char* body : {R"({"id": "7", "error": {}})", "{}", "<html>"}) {
        rig.logIn();
        rig.answer({false, 200, body});
        rig.expectToast("Upload failed timeout", 5s);
    }
    EXPECT_EQ(social.logouts, 3);
}

TEST(Sharing, SilenceEndsInTheTimeOutAndALateAnswerChangesNothing) {
    Sharer rig;
    rig.logIn();
    rig.answer({.isError = true});
    rig.run(14500ms);
    EXPECT_TRUE(rig.seesImage("waiting_ind.png"));
    rig.run(100ms);
    rig.answer({false, 200, R"({"id": "7"})"});
    rig.expectToast("Upload failed timeout", 5s);
}

TEST(Sharing, WithoutANetworkNothingIsTried) {
    Sharer rig({.language = Language::ja, .settings = {.addresses = {.probeHost = "probe.test"}}});
    rig.network.reachable = false;
    rig.share();
    rig.tap("btn_facebook");
    rig.expectToast("投稿に失敗しました", 5s);
    EXPECT_THAT(rig.phone.social.permissions, IsEmpty());
}

}  // namespace
}  // namespace kestan2
