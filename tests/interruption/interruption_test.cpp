// The game is played up to a change of the store in a process of its own, which is then killed at each write
// in turn or finds the disk full. This program itself never runs the game, so it has no threads when it
// forks.

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "catalogue/infos.h"
#include "interruption/faulty_disk.h"
#include "support/marksman.h"
#include "support/rig.h"
#include "support/sample_answers.h"
#include "support/scripted_match.h"

namespace kestan2 {
namespace {

namespace fs = std::filesystem;
using enum DiskFault::Kind;

struct Change {
    std::string name;
    Player player = Player::regular;
    void (*leadUpTo)(Rig&) = nullptr;
    void (*make)(Rig&) = [](Rig& rig) { rig.tap("btn_yes"); };
};

void tapAll(Rig& rig, std::initializer_list<const char*> ids) {
    for (const char* id : ids) {
        rig.tap(id);
        rig.run(400ms);
    }
}

void askToBuy(Rig& rig, const std::string& itemId, const char* button) {
    rig.db().setPoint(5000);
    rig.db().setPlayPoint(5000);
    rig.open(Page::shop_detail, {.gun_id = "g17", .item_id = itemId});
    rig.tap(button);
}

// The bonus of the first day is points, and that of the second is an item.
void comeBackTomorrow(Rig& rig) {
    rig.db().setConfigInfoId(infos::getNewInfo().InfoId);
    rig.calendar.now += 24h;
    rig.run(1s);
}

void tapTitle(Rig& rig) {
    rig.tap({400, 400});
}

// The day's award for customising is a change of its own, and has been had.
void chooseOtherParts(Rig& rig) {
    for (const char* part : {"g17_slide01", "g17_slide02", "g17_trigger01"}) {
        rig.db().addHistory("g17", part, false, rig.db().dateText());
    }
    rig.db().addCustom("g17", "slide", "g17_slide01");
    rig.db().addPlayPointDate("g17", AwardOccasion::gunCustom);
    rig.open(Page::gunmain, {.gun_id = "g17"});
    rig.run(3s);
    tapAll(rig, {"menu_customize", "g17_slide02", "g17_trigger01"});
}

void askToRestore(Rig& rig) {
    for (const auto& [urlPart, body] : sampleAnswers()) {
        if (urlPart.starts_with("/api/repair/")) rig.network.answer(urlPart, body);
    }
    rig.run(1s);
    rig.tap("btn_cancel");
}

// ANN has hit a target, her time is up and the node has passed her score back. BOB's score decides. Her
// stock is unlimited, so that what she has fired changes nothing as the game ends.
void finishAMatch(Rig& rig) {
    rig.db().addHistory("", items::unlimitedId("55645nato"), true, "");
    std::optional<range::Marksman> player;
    ScriptedMatch match(ScriptedMatch::playing, rig, [&player](Rig& rig) { player.emplace(rig, "m4a1"); });
    match.fromNode({"NEW_TARGET:OK:T4:TARGET_TYPE_04:HIGH"});
    rig.run(1s);
    player->shootAt(4);
    match.fromNode(relayed(match.sentTo(match.node()), "HIT_SHOT"));
    rig.run(1s);
    match.fromNode(relayed(match.fromNode({"COUNT_DOWN:OK:0"}), "SCORE"));
}

// Past the board, whose play points are due by then.
void hearTheOpponentsScore(Rig& rig) {
    tell(rig, *rig.network.peers.at(1), {"SCORE:OK:DID-bob:1@1"});
    rig.run(15s);
}

const Change changes[] = {
    {"BuyingASet", Player::regular, [](Rig& rig) { askToBuy(rig, "g17_pack01", "btn_buy"); }},
    {"BuyingRounds", Player::regular, [](Rig& rig) { askToBuy(rig, "919parabellum", "btn_buy_pp"); }},
    {"ABonusItem", Player::regular, comeBackTomorrow, tapTitle},
    {"BonusPoints", Player::beginner, comeBackTomorrow, tapTitle},
    {"ApplyingParts", Player::regular, chooseOtherParts, [](Rig& rig) { rig.tap("custom_update"); }},
    {"Restoring", Player::newcomer, askToRestore},
    {"WinningAMatch", Player::regular, finishAMatch, hearTheOpponentsScore},
};

// Quitting is part of it, because that moves the log into the main file.
[[noreturn]] void playAndExit(const Change& change, const DiskFault& fault, const fs::path& folder) {
    // The rig makes its documents there, and is never destroyed.
    setenv("TMPDIR", folder.c_str(), 1);
    // The flag spares each run the rendering of a thumbnail.
    Rig rig({.player = change.player, .settings = {.flags = {.main_creating_gun = true}}, .frame = 100ms});
    change.leadUpTo(rig);
    // From an empty log, the change's own writes are what makes a file grow.
    SQLite::Database(rig.documents() / "kestan2.db", SQLite::OPEN_READWRITE)
        .exec("PRAGMA wal_checkpoint(TRUNCATE)");

    inflict(fault);
    change.make(rig);
    rig.run(500ms);
    rig.quit();
    if (fault.kind == none) std::ofstream(rig.documents() / "writes") << writesSinceInflicted();
    std::fflush(stdout);
    _exit(testing::Test::HasFailure() ? 1 : 0);
}

// Every row of every table, as the next start finds them.
std::string contentsOf(const fs::path& documents) {
    const FakeCalendar calendar;
    const Db started(documents, calendar);
    SQLite::Database database(documents / "kestan2.db");
    EXPECT_EQ(database.execAndGet("PRAGMA integrity_check").getString(), "ok");

    std::string contents;
    for (SQLite::Statement tables(database, "SELECT name FROM sqlite_master WHERE type = 'table'");
         tables.executeStep();) {
        const std::string table = tables.getColumn(0);
        for (SQLite::Statement row(database, "SELECT * FROM " + table); row.executeStep();) {
            contents += '\n' + table;
            for (int index = 0; index < row.getColumnCount(); ++index) {
                contents += '|' + row.getColumn(index).getString();
            }
        }
    }
    return contents;
}

struct Outcome {
    std::string contents;
    // Known only of a run without a fault.
    int writes = 0;
};

Outcome play(const Change& change, const DiskFault& fault) {
    const TemporaryFolder folder;
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) playAndExit(change, fault, folder.path());
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    const bool kills = fault.kind == killedBefore || fault.kind == killedWithin || fault.kind == killedAfter;
    EXPECT_EQ(status, kills ? SIGKILL : 0);

    const fs::path documents = *fs::directory_iterator(folder.path());
    Outcome outcome{contentsOf(documents)};
    std::ifstream(documents / "writes") >> outcome.writes;
    return outcome;
}

struct Interrupted : testing::TestWithParam<Change> {
    // Tells whether the change was made.
    bool expectAllOrNothing(const DiskFault& fault) const {
        SCOPED_TRACE(fmt::format("fault of kind {} at {}", static_cast<int>(fault.kind), fault.at));
        const std::string contents = play(GetParam(), fault).contents;
        if (contents != before.contents) {
            EXPECT_EQ(contents, after.contents);
        }
        return contents == after.contents;
    }

    const Outcome before = play(GetParam(), {killedBefore, 0});
    const Outcome after = play(GetParam(), {none});
};

TEST_P(Interrupted, ByAKillAtAnyWrite) {
    ASSERT_NE(before.contents, after.contents);
    ASSERT_GT(after.writes, 0);
    bool wasMade = false;
    for (int write = 0; write < after.writes; ++write) {
        for (const DiskFault::Kind kind : {killedWithin, killedAfter}) {
            const bool isMade = expectAllOrNothing({kind, write});
            EXPECT_GE(isMade, std::exchange(wasMade, isMade)) << "A later kill has undone the change";
        }
    }
    EXPECT_TRUE(wasMade);
    RecordProperty("kills", 2 * after.writes + 1);
}

TEST_P(Interrupted, ByAFullDisk) {
    for (int write = 0; write < after.writes; ++write) expectAllOrNothing({noSpace, write});

    // The limit rises until the log has room for the change. The main file is longer still, so moving the log
    // into it fails even then.
    constexpr int step = 5000;
    int limit = 0;
    while (!expectAllOrNothing({sizeLimit, limit}) && !HasFailure()) ASSERT_LT(limit += step, 100 * step);
    EXPECT_GT(limit, 0);
    RecordProperty("faults", after.writes + limit / step + 1);
}

INSTANTIATE_TEST_SUITE_P(Changes, Interrupted, testing::ValuesIn(changes),
                         [](const auto& change) { return change.param.name; });

TEST(FullDisk, KeepsAFirstStartFromLeavingAnyFileBehind) {
    for (const DiskFault fault : {DiskFault{noSpace, 0}, DiskFault{noSpace, 3}}) {
        SCOPED_TRACE(fmt::format("fault of kind {} at {}", static_cast<int>(fault.kind), fault.at));
        const TemporaryFolder folder;
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            inflict(fault);
            const FakeCalendar calendar;
            try {
                const Db db(folder.path(), calendar);
            } catch (const StoreError& error) {
                _exit(error.cause() == StoreError::Cause::full ? 0 : 2);
            }
            _exit(1);
        }
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        EXPECT_EQ(status, 0) << "0: refused for a full disk, 1: opened, 2: refused for another cause";
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 0);
    }
}

}  // namespace
}  // namespace kestan2
