// The player as others meet them: profile, match record and invite ID.

#include <fmt/core.h>

#include "store/connection.h"
#include "store/db.h"

namespace kestan2 {
namespace {

ProfileRow profileRow(const Columns& row) {
    return {.id = row.whole("id"),
            .nickname = row.text("nickname"),
            .sex = row.text("sex"),
            .nationality = row.text("nationality"),
            .time = row.seconds("time")};
}

IssueRow issueRow(const Columns& row) {
    return {.id = row.whole("id"),
            .win = row.whole("win"),
            .lose = row.whole("lose"),
            .dis = row.whole("dis"),
            .draw = row.whole("draw"),
            .time = row.seconds("time")};
}

InviteRow inviteRow(const Columns& row) {
    return {.id = row.whole("id"), .invite_key = row.text("invite_key"), .time = row.seconds("time")};
}

const char* columnOf(MatchOutcome outcome) {
    switch (outcome) {
    case MatchOutcome::win: return "win";
    case MatchOutcome::lose: return "lose";
    case MatchOutcome::dis: return "dis";
    case MatchOutcome::draw: break;
    }
    return "draw";
}

}  // namespace

std::optional<ProfileRow> Db::getProfile() const {
    return connection_->first(profileRow, "SELECT * FROM profile ORDER BY id");
}

void Db::setProfile(std::string_view nickname, std::string_view sex, std::string_view nationality) {
    const char* sql = getProfile()
                          ? "UPDATE profile SET nickname = ?, sex = ?, nationality = ?, time = ?"
                          : "INSERT INTO profile (nickname, sex, nationality, time) VALUES (?, ?, ?, ?)";
    connection_->write(sql, {nickname, sex, nationality, now()});
}

void Db::deleteProfile() {
    connection_->write("DELETE FROM profile");
}

IssueRow Db::getIssue() const {
    return connection_->first(issueRow, "SELECT * FROM issue WHERE id = 1").value_or(IssueRow{});
}

void Db::setIssue(MatchOutcome kind) {
    connection_->write(fmt::format("UPDATE issue SET {0} = {0} + 1, time = ?", columnOf(kind)), {now()});
}

void Db::setAllIssue(int win, int lose, int dis, int draw) {
    connection_->write("UPDATE issue SET win = ?, lose = ?, dis = ?, draw = ?, time = ?",
                       {win, lose, dis, draw, now()});
}

std::optional<InviteRow> Db::getInvite() const {
    return connection_->first(inviteRow, "SELECT * FROM invite ORDER BY id DESC");
}

void Db::setInvite(std::string_view inviteKey) {
    connection_->write("INSERT INTO invite (invite_key, time) VALUES (?, ?)", {inviteKey, now()});
}

}  // namespace kestan2
