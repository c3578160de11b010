#include "fuzz/target.h"
#include "support/rig.h"
#include "support/sample_answers.h"

namespace kestan2::fuzz {
namespace {

// Every client of a web API asks, and all get the same answer.
class AnswerTarget : public Target {
public:
    std::vector<std::string> seeds() override {
        std::vector<std::string> bodies{
            "update.test:8080 http://update.test/data.bin /data.bin true 400 128",
            "oauth_token=abc&oauth_token_secret=def&oauth_callback_confirmed=true"};
        for (const SampleAnswer& answer : sampleAnswers()) bodies.push_back(answer.body);
        return bodies;
    }

    void feed(const std::string& bytes) override {
        rig_.network.answer("", bytes);
        // Each input meets the same store.
        struct Undo {};
        const auto work = [this] {
            askEverything();
            expectSoundStore();
            throw Undo{};
        };
        EXPECT_THROW(std::ignore = rig_.db().transaction(work), Undo);
        rig_.network.requests.clear();
        rig_.network.peers.clear();
    }

    int briefRun() const override { return 400; }

private:
    void askEverything() {
        Game& game = rig_.game();
        const auto ignore = [](const auto&...) {};
        game.server.getVersion(ignore);
        game.server.getRepair(ignore);
        game.server.invite(ignore);
        game.server.invited("1", ignore);
        game.server.invitePoint([](int friends) { EXPECT_GT(friends, 0); });
        game.server.sendPromotionCode("1", 2000, ignore);
        game.rewards.approve();
        game.rewards.chkApprove();
        game.cmdsync.connect(ignore, false, "JP");
        game.updata.start({"kestan2", 140, 150, "JP"});
        game.twitter().tweet({[] {}, [] {}, [] {}}, "text", "picture");
        // Some answers lead to a second request. No time passes, so the game itself does nothing.
        for (int turn = 0; turn < 2; ++turn) rig_.network.poll();
        game.cmdsync.forceDisconnect();
    }

    void expectSoundStore() {
        const Db& db = rig_.db();
        const IssueRow record = db.getIssue();
        EXPECT_THAT((std::array{db.getPoint().point, db.getPlayPoint().point, record.win, record.lose,
                                record.dis, record.draw}),
                    testing::Each(testing::Ge(0)));
        for (const AmmoRow& row : db.getAmmo()) {
            EXPECT_GE(row.num, 0) << row.item_id;
        }
        for (const CustomRow& row : db.selectCustom("g17")) {
            EXPECT_TRUE(exists(rig_.game().locate("guns_images/g17/items/" + row.item_id + ".png")))
                << row.item_id;
        }
    }

    Rig rig_;
};

}  // namespace

std::unique_ptr<Target> answerTarget() {
    return std::make_unique<AnswerTarget>();
}

}  // namespace kestan2::fuzz
