#include <sys/stat.h>

#include <map>

#include "store/store_fixture.h"

namespace kestan2 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StoreLoad : public StoreFixture {
protected:
    std::map<std::string, int> filledTables() const {
        std::map<std::string, int> counts;
        for (const std::string& table : sql("SELECT name FROM sqlite_master WHERE type = 'table'")) {
            if (const int rows = static_cast<int>(sql("SELECT id FROM " + table).size())) {
                counts[table] = rows;
            }
        }
        return counts;
    }

    // Every file beside the store too, and its bytes.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(documents)) {
            found[entry.path().filename()] = bytesOf(entry);
        }
        return found;
    }

    void expectRefusedAndUntouched() {
        const auto before = files();
        EXPECT_THAT([&] { start(); }, testing::ThrowsMessage<StoreError>(HasSubstr(file.string())));
        EXPECT_TRUE(files() == before);
    }
};

TEST_F(StoreLoad, AFirstStartWritesTheFirstRowsAndASecondAddsNone) {
    const std::map<std::string, int> firstRows = {
        {"'ammo'", 15}, {"'config2'", 1}, {"'point'", 1}, {"'play_point'", 1}, {"'issue'", 1}};
    start({.deviceLanguage = Language::ja});
    EXPECT_EQ(sql("SELECT name FROM sqlite_master").size(), 19U);
    EXPECT_EQ(filledTables(), firstRows);
    EXPECT_THAT(sql("SELECT * FROM config2"), ElementsAre("1|1|1|1|1|'ja'|''|''|0|0|0|1365152587"));
    EXPECT_THAT(sql("SELECT * FROM ammo LIMIT 1"), ElementsAre("1|''|'45acp'|600|1365152587"));
    EXPECT_THAT(sql("PRAGMA journal_mode"), ElementsAre("'wal'"));

    db->setAmmo("45acp", 3);
    start({.deviceLanguage = Language::en});
    EXPECT_EQ(filledTables(), firstRows);
    EXPECT_EQ(db->getStockAmmo("45acp"), 3);
    EXPECT_EQ(db->getConfig().lang, Language::ja);
}

TEST_F(StoreLoad, AnOlderStoreMigratesAndKeepsNoTokenInTheClear) {
    sql("CREATE TABLE config (id INTEGER PRIMARY KEY, sound, vibrate, smoke, lang, twitter_access_token, "
        "twitter_access_token_secret, read_info_id, starting_count, repair_flag, time)");
    sql("INSERT INTO config VALUES (1, 1, 1, 1, 'en', 'hush-stale', 'hush-stale', 0, 0, 0, 5), (2, 0, 1, 0, "
        "'ja', 'hush-token', 'hush-secret', 7, 12, 2, 9)");
    for (int run = 0; run < 2; ++run) {
        start();
        EXPECT_THAT(sql("SELECT sound, bgm, vibrate, smoke, lang, read_info_id, starting_count, repair_flag "
                        "FROM config2"),
                    ElementsAre("0|1|1|0|'ja'|7|12|2"));
        EXPECT_EQ(db->getConfig().twitter_access_token, "hush-token");
        EXPECT_EQ(db->getConfig().twitter_access_token_secret, "hush-secret");
    }
    db.reset();
    for (const auto& entry : std::filesystem::directory_iterator(documents)) {
        EXPECT_EQ(bytesOf(entry).find("hush-"), std::string::npos) << entry;
    }
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(documents / "kestan2.key").permissions(),
              perms::owner_read | perms::owner_write);
}

TEST_F(StoreLoad, APlainTokenIsReadAsItIsAndASpoiltOneAsNone) {
    start();
    db->getConfigTwitterToken("token", "secret");
    sql("UPDATE config2 SET twitter_access_token = twitter_access_token || '00'");
    EXPECT_EQ(db->getConfig().twitter_access_token, "");
    EXPECT_EQ(db->getConfig().twitter_access_token_secret, "secret");

    std::filesystem::remove(documents / "kestan2.key");
    sql("UPDATE config2 SET twitter_access_token = 'plain', lang = 'fr'");
    EXPECT_EQ(db->getConfig().twitter_access_token, "plain");
    EXPECT_EQ(db->getConfig().twitter_access_token_secret, "");
    EXPECT_EQ(db->getConfig().lang, Language::en);
}

TEST_F(StoreLoad, ABoughtPackBecomesUnlimitedAmmunitionOnce) {
    start();
    db->addHistory("", "919parabellum_pa", true, "2012/09/01 10:00:00");
    start();
    start();
    EXPECT_THAT(sql("SELECT gun_id, item_id, ammo, date FROM buy_history WHERE id > 1"),
                ElementsAre("''|'919parabellum_unlimited'|1|'2013/04/05 09:03:07'"));
}

TEST_F(StoreLoad, AnOlderStoreGainsTheRecordOfPaidRewardsAndKeepsWhatItHad) {
    start();
    db->setPlayPoint(4000);
    db.reset();
    sql("DROP TABLE install_reward");
    start();
    EXPECT_EQ(db->getPlayPoint().point, 4000);
    EXPECT_FALSE(db->getInstallReward("ferngrove"));
    db->setInstallReward("ferngrove");
    EXPECT_TRUE(db->getInstallReward("ferngrove"));
    EXPECT_FALSE(db->getInstallReward("tilecharm"));
    EXPECT_THAT(sql("SELECT dl_name, time FROM install_reward"), ElementsAre("'ferngrove'|1365152587"));
}

// The store holds the identity that opens the player's backup.
TEST_F(StoreLoad, OnlyItsOwnerMayReadTheStoreOrTheFilesBesideIt) {
    namespace fs = std::filesystem;
    const auto expectPrivate = [this] {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const fs::path each = fs::path(file) += suffix;
            ASSERT_TRUE(fs::exists(each)) << each;
            EXPECT_EQ(fs::status(each).permissions() & fs::perms::all,
                      fs::perms::owner_read | fs::perms::owner_write)
                << each;
        }
    };
    const mode_t mask = umask(022);
    start();
    db->setAmmo("45acp", 3);
    expectPrivate();

    // One that an earlier version left open to all is closed as it opens, log and all.
    db.reset();
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    SQLite::Database other(file.string(), SQLite::OPEN_READWRITE);
    other.exec("CREATE TABLE other (id INTEGER PRIMARY KEY)");
    ASSERT_TRUE(fs::exists(fs::path(file) += "-wal"));
    start();
    expectPrivate();
    umask(mask);
}

TEST_F(StoreLoad, ThatThePlayerMadeReadOnlyIsRefusedAndStaysSo) {
    namespace fs = std::filesystem;
    start();
    db.reset();
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    expectRefusedAndUntouched();
    try {
        start();
    } catch (const StoreError& error) {
        EXPECT_EQ(error.cause(), StoreError::Cause::readOnly) << error.what();
    }
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// A store may lie in another folder, where a link leads, and SQLite keeps its own files beside it there.
TEST_F(StoreLoad, ThatALinkLeadsToIsOnlyForItsOwnerEvenOneThatTheLinkMakes) {
    namespace fs = std::filesystem;
    const fs::path elsewhere = documents / "elsewhere";
    fs::create_directory(elsewhere);
    fs::create_symlink("elsewhere/kestan2.db", file);
    const mode_t mask = umask(022);
    for (int run = 0; run < 2; ++run) {
        start();
        db->setAmmo("45acp", 3 + run);
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const fs::path each = fs::path(elsewhere / "kestan2.db") += suffix;
            EXPECT_EQ(fs::status(each).permissions(), fs::perms::owner_read | fs::perms::owner_write) << each;
        }
        EXPECT_TRUE(fs::is_symlink(file));
        EXPECT_EQ(db->getStockAmmo("45acp"), 3 + run);
        db.reset();
        fs::permissions(elsewhere / "kestan2.db", fs::perms::group_read | fs::perms::others_read,
                        fs::perm_options::add);
    }
    umask(mask);
}

// Links may lead through one another: the store is what the last leads to, and SQLite's files lie beside it.
TEST_F(StoreLoad, ThatLinksLeadToThroughOneAnotherIsPlayed) {
    namespace fs = std::filesystem;
    const fs::path elsewhere = documents / "elsewhere";
    fs::create_directories(elsewhere / "deeper");
    fs::create_symlink("deeper/kestan2.db", elsewhere / "kestan2.db");
    fs::create_symlink("elsewhere/kestan2.db", file);
    start();
    db->setAmmo("45acp", 3);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(elsewhere / "deeper/kestan2.db")));
    EXPECT_TRUE(fs::exists(elsewhere / "deeper/kestan2.db-wal"));
    db.reset();
    start();
    EXPECT_EQ(db->getStockAmmo("45acp"), 3);
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_TRUE(fs::is_symlink(elsewhere / "kestan2.db"));
}

TEST_F(StoreLoad, RefusesAFileThatIsNoStore) {
    std::ofstream(file) << "Some other file of the same name.";
    expectRefusedAndUntouched();
}

TEST_F(StoreLoad, RefusesADamagedPage) {
    start();
    const int pageSize = std::stoi(sql("PRAGMA page_size").at(0));
    const int page = std::stoi(sql("SELECT rootpage FROM sqlite_master WHERE name = 'unlocks'").at(0));
    db.reset();
    std::fstream(file, std::ios::in | std::ios::out).seekp(std::streamoff{page - 1} * pageSize) << "scribble";
    expectRefusedAndUntouched();
}

TEST_F(StoreLoad, RefusesATableThatLacksAColumnAsDamaged) {
    sql("CREATE TABLE udid (id INTEGER PRIMARY KEY, time)");
    expectRefusedAndUntouched();
    try {
        start();
    } catch (const StoreError& error) {
        EXPECT_EQ(error.cause(), StoreError::Cause::damaged) << error.what();
    }
}

TEST_F(StoreLoad, RefusesATruncatedStoreAndLeavesNothingBesideIt) {
    start();
    db.reset();
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    expectRefusedAndUntouched();
    try {
        start();
    } catch (const StoreError& error) {
        EXPECT_EQ(error.cause(), StoreError::Cause::damaged);
        EXPECT_EQ(error.file(), file);
    }
}

// Once another copy of the game has taken the saves over, what this one keeps is the other's: it writes
// nothing more, in a transaction or outside one, and leaves every file as it is as it closes, with no
// checkpoint of its log.
TEST_F(StoreLoad, ThatAnotherCopyHasTakenOverIsWrittenNoMoreNotEvenAsItCloses) {
    bool held = true;
    int asked = 0;
    start({.holdsSaves = [&] { return ++asked, held; }});
    db->addAmmo("45acp", 300);
    EXPECT_TRUE(db->transaction([&] { db->addPoint(10); }));
    EXPECT_GT(asked, 0) << "Asked before it writes";
    // Reads change the index of the log, which is made again from the log where it is missing.
    const auto kept = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(documents)) {
            if (entry.path().extension() == ".db-shm") continue;
            const std::string bytes = bytesOf(entry.path());
            files[entry.path().filename()] =
                std::to_string(bytes.size()) + " bytes, " + std::to_string(std::hash<std::string>{}(bytes));
        }
        return files;
    };
    const auto before = kept();
    ASSERT_TRUE(before.contains("kestan2.db-wal"));

    held = false;
    EXPECT_FALSE(db->transaction([&] { db->addPoint(10); }));
    db->addAmmo("45acp", 300);
    held = true;
    EXPECT_FALSE(db->transaction([&] { db->addPoint(10); })) << "For good";
    EXPECT_EQ(db->getStockAmmo("45acp"), 900) << "What it had kept can still be read";
    db.reset();
    EXPECT_EQ(kept(), before);

    // Taken over after its last write, it is asked once more as it closes.
    held = true;
    start({.holdsSaves = [&] { return held; }});
    db->addAmmo("45acp", 300);
    const auto written = kept();
    held = false;
    db.reset();
    EXPECT_EQ(kept(), written);

    // Taken over while a transaction does its work, it keeps none of that work.
    held = true;
    start({.holdsSaves = [&] { return held; }});
    EXPECT_FALSE(db->transaction([&] {
        db->addPoint(10);
        held = false;
    }));

    // Held all along, it checkpoints as it closes, as ever.
    start({.holdsSaves = [] { return true; }});
    EXPECT_EQ(db->getStockAmmo("45acp"), 1200);
    EXPECT_EQ(db->getPoint().point, 10);
    db.reset();
    EXPECT_FALSE(std::filesystem::exists(documents / "kestan2.db-wal"));
}

}  // namespace
}  // namespace kestan2
