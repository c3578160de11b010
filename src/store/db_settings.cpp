// The settings, and what this installation has been through.

#include <fmt/core.h>

#include "engine/log.h"
#include "store/connection.h"
#include "store/db.h"

namespace kestan2 {
namespace {

ConfigRow configRow(const Columns& row) {
    return {.id = row.whole("id"),
            .sound = row.flag("sound"),
            .bgm = row.flag("bgm"),
            .vibrate = row.flag("vibrate"),
            .smoke = row.flag("smoke"),
            .lang = languageFromCode(row.text("lang")),
            .twitter_access_token = row.text("twitter_access_token"),
            .twitter_access_token_secret = row.text("twitter_access_token_secret"),
            .read_info_id = row.whole("read_info_id"),
            .starting_count = row.whole("starting_count"),
            .repair_flag = static_cast<RepairFlag>(row.whole("repair_flag")),
            .time = row.seconds("time")};
}

void setConfig(Connection& connection, std::string_view column, Connection::Value value, std::int64_t time) {
    connection.write(fmt::format("UPDATE config2 SET {} = ?, time = ?", column), {value, time});
}

}  // namespace

std::optional<ConfigRow> Db::getConfigOld() const {
    return connection_->first(configRow, "SELECT *, 1 AS bgm FROM config ORDER BY id DESC");
}

ConfigRow Db::getConfig() const {
    ConfigRow config =
        connection_->first(configRow, "SELECT * FROM config2 ORDER BY id DESC").value_or(ConfigRow{});
    config.twitter_access_token = vault_.reveal(config.twitter_access_token);
    config.twitter_access_token_secret = vault_.reveal(config.twitter_access_token_secret);
    return config;
}

void Db::getConfigTwitterToken(std::string_view token, std::string_view tokenSecret) {
    const std::optional<std::string> protectedToken = vault_.protect(token);
    const std::optional<std::string> protectedSecret = vault_.protect(tokenSecret);
    if (!protectedToken || !protectedSecret) return connection_->fail("the access token cannot be protected");
    connection_->write(
        "UPDATE config2 SET twitter_access_token = ?, twitter_access_token_secret = ?, time = ?",
        {*protectedToken, *protectedSecret, now()});
}

void Db::setConfigInfoId(int infoId) {
    setConfig(*connection_, "read_info_id", infoId, now());
}

void Db::setConfigStartingCount() {
    connection_->write("UPDATE config2 SET starting_count = starting_count + 1, time = ?", {now()});
}

void Db::setConfigRepaire(RepairFlag flag) {
    setConfig(*connection_, "repair_flag", static_cast<int>(flag), now());
}

void Db::setConfigSmoke(bool on) {
    setConfig(*connection_, "smoke", on, now());
}

void Db::setConfigVibrate(bool on) {
    setConfig(*connection_, "vibrate", on, now());
}

void Db::setConfigSound(bool on) {
    setConfig(*connection_, "sound", on, now());
}

void Db::setConfigBgm(bool on) {
    setConfig(*connection_, "bgm", on, now());
}

void Db::setConfigLang(Language lang) {
    setConfig(*connection_, "lang", languageCode(lang), now());
}

bool Db::getTutorial() const {
    return connection_->exists("SELECT 1 FROM tutorial");
}

void Db::doneTutorial() {
    connection_->write("INSERT INTO tutorial (isdone, time) VALUES (1, ?)", {now()});
}

bool Db::getUpdater(int version) const {
    return connection_->exists("SELECT 1 FROM updater WHERE version = ?", {std::to_string(version)});
}

void Db::doneUpdater(int version) {
    connection_->write("INSERT INTO updater (version, time) VALUES (?, ?)", {std::to_string(version), now()});
}

std::optional<int> Db::getNowUpdater() const {
    return connection_->number("SELECT version AS n FROM updater ORDER BY time DESC, id DESC");
}

bool Db::getInstallReward(std::string_view productId) const {
    return connection_->exists("SELECT 1 FROM install_reward WHERE dl_name = ?", {productId});
}

void Db::setInstallReward(std::string_view productId) {
    connection_->write("INSERT INTO install_reward (dl_name, time) VALUES (?, ?)", {productId, now()});
}

bool Db::getUdid() const {
    return connection_->exists("SELECT 1 FROM udid");
}

void Db::setUdid(std::string_view deviceId) {
    const bool stored = transaction([&] {
        connection_->write("INSERT INTO udid (udid, time) VALUES (?, ?)", {deviceId, now()});
    });
    // The identifier is all that the game's server asks of a player, so it stays off the console.
    if (stored) logLine("Stored the device identifier.");
}

}  // namespace kestan2
