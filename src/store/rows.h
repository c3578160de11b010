#pragma once

#include <cstdint>
#include <string>

#include "catalogue/language.h"

// What the store hands out. A `time` is in seconds since the epoch; enums have the numbers that are stored.
namespace kestan2 {

// How the first start was settled.
enum class RepairFlag { unsettled = 0, restored = 1, declined = 2, invited = 3 };

// What earns play points once a day on each gun.
enum class AwardOccasion { gunStart = 2, helpOn = 7, gunCustom = 11 };

// `dis` is a match that the player left while it ran.
enum class MatchOutcome { win, lose, dis, draw };

struct ConfigRow {
    int id = 0;
    bool sound = true;  // The gunfire of others in the background.
    bool bgm = true;
    bool vibrate = true;
    bool smoke = true;
    Language lang = Language::en;
    std::string twitter_access_token;
    std::string twitter_access_token_secret;
    int read_info_id = 0;
    int starting_count = 0;
    RepairFlag repair_flag = RepairFlag::unsettled;
    std::int64_t time = 0;
};

// One purchase or gift.
struct BuyHistoryRow {
    int id = 0;
    std::string gun_id;  // Empty for ammunition.
    std::string item_id;
    bool ammo = false;
    std::string date;
    std::int64_t time = 0;
};

// The stock of one base ammunition.
struct AmmoRow {
    int id = 0;
    std::string gun_id;
    std::string item_id;
    int num = 0;
    std::int64_t up_time = 0;
    bool isUnlimited = false;
};

// One part, or one piece of a part, fitted to a gun.
struct CustomRow {
    int id = 0;
    std::string gun_id;
    std::string category;
    std::string item_id;
    double cx = 0;  // Where a rail module has been moved to; 0 keeps its default place.
    double cy = 0;
    std::int64_t time = 0;
};

// A fitted part as a map by category holds it.
struct EquippedPart {
    std::string item_id;
    double cx = 0;
    double cy = 0;

    bool operator==(const EquippedPart&) const = default;
};

struct BalanceRow {
    int id = 0;
    int point = 0;
    std::int64_t time = 0;
};

struct InviteRow {
    int id = 0;
    std::string invite_key;
    std::int64_t time = 0;
};

// A day on which the login bonus was granted.
struct PlayDateRow {
    int id = 0;
    std::string y;
    std::string m;
    std::string d;
    std::int64_t time = 0;
};

struct DateRecord {
    int Y = 0;
    int M = 0;
    int D = 0;
};

struct ProfileRow {
    int id = 0;
    std::string nickname;
    std::string sex;
    std::string nationality;
    std::int64_t time = 0;
};

// The record of online matches.
struct IssueRow {
    int id = 0;
    int win = 0;
    int lose = 0;
    int dis = 0;
    int draw = 0;
    std::int64_t time = 0;
};

}  // namespace kestan2
