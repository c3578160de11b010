// What goes by the calendar: daily awards, login days and the date of a purchase.

#include <fmt/core.h>

#include "store/connection.h"
#include "store/db.h"

namespace kestan2 {
namespace {

DateRecord dateOf(std::chrono::local_days day) {
    const std::chrono::year_month_day date{day};
    return {.Y = static_cast<int>(date.year()),
            .M = static_cast<int>(static_cast<unsigned>(date.month())),
            .D = static_cast<int>(static_cast<unsigned>(date.day()))};
}

// A day as it is stored and matched: three texts without leading zeros.
struct DayTexts {
    explicit DayTexts(DateRecord date)
        : y(std::to_string(date.Y)), m(std::to_string(date.M)), d(std::to_string(date.D)) {}
    explicit DayTexts(std::chrono::local_days day) : DayTexts(dateOf(day)) {}

    std::string y;
    std::string m;
    std::string d;
};

std::string_view awardOwner(std::string_view gunId) {
    return gunId.empty() ? "other" : gunId;
}

std::string timingText(AwardOccasion timing) {
    return std::to_string(static_cast<int>(timing));
}

int awardStreak(Connection& connection, const DayTexts& day) {
    return connection
        .number("SELECT days AS n FROM pp_date WHERE y = ? AND m = ? AND d = ? ORDER BY id",
                {day.y, day.m, day.d})
        .value_or(0);
}

PlayDateRow playDateRow(const Columns& row) {
    return {.id = row.whole("id"),
            .y = row.text("y"),
            .m = row.text("m"),
            .d = row.text("d"),
            .time = row.seconds("time")};
}

}  // namespace

std::string Db::dateText() const {
    const std::chrono::local_seconds moment = calendar_.localTime();
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const DateRecord date = dateOf(day);
    const std::chrono::hh_mm_ss time{moment - day};
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", date.Y, date.M, date.D, time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

bool Db::getPlayPointDate(std::string_view gunId, AwardOccasion timing) const {
    const DayTexts today(calendar_.today());
    return !connection_->exists(
        "SELECT 1 FROM pp_date WHERE gun_id = ? AND timing = ? AND y = ? AND m = ? AND d = ?",
        {awardOwner(gunId), timingText(timing), today.y, today.m, today.d});
}

void Db::addPlayPointDate(std::string_view gunId, AwardOccasion timing) {
    const std::chrono::local_days day = calendar_.today();
    const DayTexts today(day);
    const int streak = awardStreak(*connection_, DayTexts(day - std::chrono::days{1})) + 1;
    connection_->write(
        "INSERT INTO pp_date (gun_id, timing, y, m, d, days, time) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {awardOwner(gunId), timingText(timing), today.y, today.m, today.d, streak, now()});
}

int Db::getPlayPointDaily() const {
    return awardStreak(*connection_, DayTexts(calendar_.today()));
}

std::optional<PlayDateRow> Db::getPlayDateNow() const {
    const DayTexts today(calendar_.today());
    return connection_->first(playDateRow,
                              "SELECT * FROM play_date WHERE y = ? AND m = ? AND d = ? ORDER BY id",
                              {today.y, today.m, today.d});
}

bool Db::hasPlayDate(const DateRecord& date) const {
    const DayTexts day(date);
    return connection_->exists("SELECT 1 FROM play_date WHERE y = ? AND m = ? AND d = ?",
                               {day.y, day.m, day.d});
}

int Db::getPlayDateCount() const {
    return getPlayDate();
}

int Db::getPlayDate() const {
    return connection_->number("SELECT count(*) AS n FROM play_date").value_or(0);
}

DateRecord Db::addPlayDate() {
    const DateRecord today = dateOf(calendar_.today());
    if (!getPlayDateNow()) setPlayDate(today.Y, today.M, today.D);
    return today;
}

void Db::setPlayDate(int y, int m, int d) {
    const DayTexts day(DateRecord{y, m, d});
    connection_->write("INSERT INTO play_date (y, m, d, time) VALUES (?, ?, ?, ?)",
                       {day.y, day.m, day.d, now()});
}

}  // namespace kestan2
