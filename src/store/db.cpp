// Opening the store: its tables and its first rows.

#include "store/db.h"

#include <fmt/core.h>

#include "catalogue/items.h"
#include "engine/text.h"
#include "store/connection.h"

namespace kestan2 {
namespace {

struct Table {
    const char* name;
    const char* columns;  // After `id`.
};

constexpr Table tables[] = {
    {"buy_history", "gun_id, item_id, ammo, date, time"},
    {"item_level", "gun_id, item_id, level, time"},
    {"ammo", "gun_id, item_id, num, up_time"},
    {"custom", "gun_id, category, item_id, cx, cy, time"},
    {"config",
     "sound, vibrate, smoke, lang, twitter_access_token, twitter_access_token_secret, read_info_id, "
     "starting_count, repair_flag, time"},
    {"config2",
     "sound, bgm, vibrate, smoke, lang, twitter_access_token, twitter_access_token_secret, read_info_id, "
     "starting_count, repair_flag, time"},
    {"point", "point, time"},
    {"play_point", "point, time"},
    {"pp_date", "gun_id, timing, y, m, d, days, time"},
    {"invite", "invite_key, time"},
    {"custom_memory", "slot, gun_id, category, item_id, time"},
    {"tutorial", "isdone, time"},
    {"updater", "version, time"},
    {"unlocks", "gun_id, time"},
    {"play_date", "y, m, d, time"},
    {"profile", "nickname, sex, nationality, time"},
    {"issue", "win, lose, dis, draw, time"},
    {"udid", "udid, time"},
    // Added after the first stores were made, so an older store gains it empty at its next start.
    {"install_reward", "dl_name, time"},
};

void createTables(Connection& connection) {
    for (const Table& table : tables) {
        connection.write(fmt::format("CREATE TABLE IF NOT EXISTS {} (id INTEGER PRIMARY KEY, {})", table.name,
                                     table.columns));
        // A table that lacks a column is a damaged store, found here rather than in the middle of play.
        for (const std::string& column : split(fmt::format("id, {}", table.columns), ", ")) {
            if (!connection.exists("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE",
                                   {table.name, column})) {
                throw StoreError(fmt::format("the table {} has no column {}", table.name, column),
                                 StoreError::Cause::damaged);
            }
        }
    }
}

StoreError::Cause causeOfDirectoryError(std::error_code error) {
    using enum std::errc;
    if (error == no_space_on_device) return StoreError::Cause::full;
    if (error == permission_denied || error == operation_not_permitted || error == read_only_file_system) {
        return StoreError::Cause::readOnly;
    }
    return StoreError::Cause::other;
}

}  // namespace

Db::Db(const std::filesystem::path& documents, const Calendar& calendar, const DbOptions& options)
    : calendar_(calendar), vault_(documents / "kestan2.key"), connection_(std::make_unique<Connection>()) {
    const std::filesystem::path file = fileIn(documents);
    try {
        std::filesystem::create_directories(documents);
        connection_->open(file, options.holdsSaves, [&] {
            if (options.main_get_new_updata) connection_->write("DROP TABLE IF EXISTS updater");
            createTables(*connection_);
            initial(options.deviceLanguage);
        });
    } catch (const StoreError& error) {
        throw StoreError(fmt::format("Cannot open the store {}: {}", file.string(), error.what()),
                         error.cause(), error.file().empty() ? file : error.file(), error.what());
    } catch (const std::filesystem::filesystem_error& error) {
        const std::string reason = error.code().message();
        throw StoreError(fmt::format("Cannot open the store {}: {}", file.string(), reason),
                         causeOfDirectoryError(error.code()), file, reason);
    }
}

Db::~Db() = default;

bool Db::transaction(const std::function<void()>& work) {
    return connection_->transaction(work);
}

void Db::close() {
    connection_->close();
}

void Db::initial(Language deviceLanguage) {
    initialAmmo();
    initialConfig(deviceLanguage);
    initialBalance("point");
    unlimitedAmmo();
    initialBalance("play_point");
    initialIssue();
}

void Db::initialAmmo() {
    for (const ItemRecord* ammo : items::getItemAmmo()) {
        if (!ammo->isBaseAmmo() ||
            connection_->exists("SELECT 1 FROM ammo WHERE item_id = ?", {ammo->ItemId}))
            continue;
        connection_->write("INSERT INTO ammo (gun_id, item_id, num, up_time) VALUES ('', ?, ?, ?)",
                           {ammo->ItemId, ammo->InitBoxNum, now()});
    }
}

void Db::initialConfig(Language deviceLanguage) {
    if (!connection_->exists("SELECT 1 FROM config2")) {
        const ConfigRow config = getConfigOld().value_or(ConfigRow{.lang = deviceLanguage});
        connection_->write(
            "INSERT INTO config2 (sound, bgm, vibrate, smoke, lang, read_info_id, starting_count, "
            "repair_flag) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {config.sound, config.bgm, config.vibrate, config.smoke, languageCode(config.lang),
             config.read_info_id, config.starting_count, static_cast<int>(config.repair_flag)});
        getConfigTwitterToken(config.twitter_access_token, config.twitter_access_token_secret);
    }
    // The older table holds the pair in the clear.
    connection_->write(
        "UPDATE config SET twitter_access_token = '', twitter_access_token_secret = '' WHERE "
        "twitter_access_token <> '' OR twitter_access_token_secret <> ''");
}

void Db::initialBalance(std::string_view table) {
    if (connection_->exists(fmt::format("SELECT 1 FROM {}", table))) return;
    connection_->write(fmt::format("INSERT INTO {} (point, time) VALUES (0, ?)", table), {now()});
}

void Db::unlimitedAmmo() {
    for (const ItemRecord* pack : items::getItemAmmo()) {
        if (!pack->grantsUnlimited || !isOwned(pack->ItemId)) continue;
        const std::string unlimited = items::unlimitedId(pack->ParentItemID);
        if (!isOwned(unlimited)) addHistory("", unlimited, true, dateText());
    }
}

void Db::initialIssue() {
    connection_->write(
        "INSERT OR IGNORE INTO issue (id, win, lose, dis, draw, time) VALUES (1, 0, 0, 0, 0, ?)", {now()});
}

}  // namespace kestan2
