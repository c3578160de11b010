#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kestan2 {

enum class MatchCommand {
    // On both links.
    disconnect,
    forceDisconnect,
    // On the lobby link.
    connect,
    newGroup,
    userGroup,
    freeUsers,
    allUsersCount,
    freeUsersCount,
    freeUserRandom,
    groupUsers,
    inviteUser,
    // On the node link.
    joinGroup,
    img,
    ready,
    countDown,
    newTarget,
    shot,
    emptyShot,
    hitShot,
    magagineChangeBegan,
    magagineChangeEnd,
    score,
    scoreDetail,
    ping,
};

// Every status but "OK" is a refusal.
enum class MatchStatus { ok, ng };

// The fields of one received datagram; those that its command lacks keep their defaults. Numbers are finite
// and fit an int. Texts are as the peer sent them: still URL-coded, and not to be trusted.
struct MatchEvent {
    // The player whom the datagram comes from or answers.
    std::string name;
    // On the lobby link a player's name. In JOIN_GROUP and IMG, "myself" or "other".
    std::string user;
    std::string groupId;

    std::string otherUser;
    std::vector<std::string> users;
    int count = 0;
    std::string nodeAddr;
    // 0 when the lobby names none.
    std::uint16_t nodePort = 0;

    std::string nickNmae;
    // "NONE" when empty.
    std::string country;
    std::string gumName;
    int winCount = 0;
    int loseCount = 0;
    int disconnCount = 0;
    int drawCount = 0;
    bool silencer = false;
    std::string ammo;
    std::string imgBinary;

    // Seconds left.
    double time = 0;
    float targetX = 0;
    float targetY = 0;
    std::string distance;
    std::string targetName;
    // 0 to 13.
    int targetType = 0;
    std::string targetPart;
    std::string targetCategory;

    // SCORE carries these two, SCORE_DETAIL the rest as well.
    double score = 0;
    double accuracy = 0;
    int noNum = 0;
    int noHdNum = 0;
    int spNum = 0;
    int spHdNum = 0;
    int shotCount = 0;
    double bonus = 0;

    std::string pingCount;
    std::string pingTime;

    bool operator==(const MatchEvent&) const = default;
};

}  // namespace kestan2
