#include "online/match_protocol.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <array>
#include <span>

#include "engine/text.h"

namespace kestan2::match {
namespace {

// Leaves room to round and to add without leaving an int.
constexpr double largestNumber = 1e9;
constexpr int targetTypeCount = 14;

template <typename Number>
std::optional<Number> numberOf(std::string_view text) {
    return numberWithin<Number>(trimmed(text), -largestNumber, largestNumber);
}

// Takes the fields of a datagram in turn, each as the type of the place that it goes to.
class Fields {
public:
    Fields(std::span<const std::string> fields, bool isRefusal) : rest_(fields), isRefusal_(isRefusal) {}

    // False when a field is missing or does not fit its place.
    bool read(auto&... places) { return (next(places) && ...); }

private:
    bool next(auto& place) {
        if (rest_.empty()) return false;
        const std::string& field = rest_.front();
        rest_ = rest_.subspan(1);
        // A refusal has no values to tell, and must still get through.
        return (isRefusal_ && field.empty()) || convert(field, place);
    }

    template <typename Place>
    static bool convert(const std::string& field, Place& place) {
        if constexpr (std::is_same_v<Place, std::string>) {
            place = field;
        } else if constexpr (std::is_same_v<Place, std::vector<std::string>>) {
            place = split(field, ',');
        } else if constexpr (std::is_same_v<Place, bool>) {
            place = field == "true";
        } else {
            const auto number = numberOf<Place>(field);
            if (!number) return false;
            place = *number;
        }
        return true;
    }

    std::span<const std::string> rest_;
    bool isRefusal_;
};

bool readInvitation(Fields& fields, MatchEvent& e) {
    std::string port;
    if (!fields.read(e.name, e.groupId, e.user, e.nodeAddr, port)) return false;
    const auto number = numberOf<std::uint16_t>(port);
    e.nodePort = number.value_or(0);
    return number || port.empty();
}

bool readCard(Fields& fields, MatchEvent& e) {
    const bool valid = fields.read(e.name, e.groupId, e.nickNmae, e.country, e.gumName, e.winCount,
                                   e.loseCount, e.disconnCount, e.silencer, e.ammo, e.drawCount);
    if (e.country.empty()) e.country = "NONE";
    return valid;
}

bool readTarget(Fields& fields, MatchEvent& e) {
    std::string type;
    if (!fields.read(e.targetName, type, e.targetCategory)) return false;
    for (e.targetType = 0; e.targetType < targetTypeCount; ++e.targetType) {
        if (type == fmt::format("TARGET_TYPE_{:02}", e.targetType)) return true;
    }
    return false;
}

bool readScore(Fields& fields, MatchEvent& e) {
    std::string text;
    return fields.read(e.name, text) && Fields(split(text, '@'), false).read(e.score, e.accuracy);
}

bool readFields(MatchCommand command, Fields fields, MatchEvent& e) {
    using enum MatchCommand;
    switch (command) {
    case connect:
    case disconnect:
    case ready:
    case magagineChangeBegan:
    case magagineChangeEnd: return fields.read(e.name);
    case forceDisconnect: return true;
    case newGroup: return fields.read(e.name, e.groupId);
    case userGroup: return fields.read(e.name, e.user, e.groupId);
    case freeUsers: return fields.read(e.name, e.users);
    case allUsersCount:
    case freeUsersCount: return fields.read(e.count);
    case freeUserRandom: return fields.read(e.name, e.otherUser);
    case groupUsers: return fields.read(e.name, e.groupId, e.users);
    case inviteUser: return readInvitation(fields, e);
    case joinGroup: return readCard(fields, e);
    case countDown: return fields.read(e.time);
    case newTarget: return readTarget(fields, e);
    case shot: return fields.read(e.name, e.targetX, e.targetY, e.distance);
    case emptyShot: return fields.read(e.name, e.targetX, e.targetY);
    case hitShot:
        return fields.read(e.name, e.targetX, e.targetY, e.targetName, e.targetPart, e.targetCategory);
    case score: return readScore(fields, e);
    case scoreDetail:
        return fields.read(e.name, e.noNum, e.noHdNum, e.spNum, e.spHdNum, e.shotCount, e.accuracy, e.bonus,
                           e.score);
    case ping: return fields.read(e.pingCount, e.pingTime);
    case img: break;
    }
    return false;
}

struct Word {
    std::string_view text;
    MatchCommand command;
    // Empty for a word that both servers send.
    std::optional<Source> only;
};

constexpr Word words[] = {
    {"DISCONNECT", MatchCommand::disconnect, {}},
    {"FORCE_DISCONNECT", MatchCommand::forceDisconnect, {}},
    {"CONNECT", MatchCommand::connect, Source::lobby},
    {"NEW_GROUP", MatchCommand::newGroup, Source::lobby},
    {"USER_GROUP", MatchCommand::userGroup, Source::lobby},
    {"FREE_USERS", MatchCommand::freeUsers, Source::lobby},
    {"ALL_USERS_COUNT", MatchCommand::allUsersCount, Source::lobby},
    {"FREE_USERS_COUNT", MatchCommand::freeUsersCount, Source::lobby},
    {"FREE_USER_RANDOM", MatchCommand::freeUserRandom, Source::lobby},
    {"GROUP_USERS", MatchCommand::groupUsers, Source::lobby},
    {"INVITE_USER", MatchCommand::inviteUser, Source::lobby},
    {"JOIN_GROUP", MatchCommand::joinGroup, Source::node},
    {"READY", MatchCommand::ready, Source::node},
    {"COUNT_DOWN", MatchCommand::countDown, Source::node},
    {"NEW_TARGET", MatchCommand::newTarget, Source::node},
    {"SHOT", MatchCommand::shot, Source::node},
    {"EMPTY_SHOT", MatchCommand::emptyShot, Source::node},
    {"HIT_SHOT", MatchCommand::hitShot, Source::node},
    {"MAGAGINE_CHANGE_BEGAN", MatchCommand::magagineChangeBegan, Source::node},
    {"MAGAGINE_CHANGE_END", MatchCommand::magagineChangeEnd, Source::node},
    {"SCORE", MatchCommand::score, Source::node},
    {"SCORE_DETAIL", MatchCommand::scoreDetail, Source::node},
    {"PING", MatchCommand::ping, Source::node},
};

std::optional<Message> parseText(Source source, std::string_view datagram) {
    const std::vector<std::string> fields = split(datagram, ':');
    const auto word = std::ranges::find(words, fields[0], &Word::text);
    if (fields.size() < 2 || word == std::end(words) || word->only.value_or(source) != source) return {};

    const bool isRefusal = trimmed(fields[1]) != "OK";
    Message message{word->command, isRefusal ? MatchStatus::ng : MatchStatus::ok};
    if (!readFields(message.command, {std::span(fields).subspan(2), isRefusal}, message.event)) return {};
    return message;
}

// A picture has no status, and its bytes are not fields.
std::optional<Message> parsePicture(std::string_view nameAndBytes) {
    const auto colon = nameAndBytes.find(':');
    if (colon == nameAndBytes.npos) return {};
    Message message{MatchCommand::img};
    message.event.name = nameAndBytes.substr(0, colon);
    message.event.imgBinary = nameAndBytes.substr(colon + 1);
    return message;
}

bool isHostName(std::string_view text) {
    constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_";
    return !text.empty() && text.find_first_not_of(letters) == text.npos;
}

}  // namespace

std::string playerName(std::string_view deviceId, std::string_view nameKey) {
    // Keeps the names of this game apart from any other hash of the identifier.
    const std::string key = fmt::format("kestan2: a player's name in online matches: {}", nameKey);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(deviceId.data()), deviceId.size(), digest.data(), &length);
    // 128 bits, as long as the identifier that the desktop makes.
    constexpr std::size_t kept = 16;
    std::string name = "DID-";
    for (const unsigned char byte : std::span(digest).first(kept)) name += fmt::format("{:02x}", byte);
    return name;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (auto at = text.find(separator); at != text.npos; at = text.find(separator)) {
        fields.emplace_back(trimmed(text.substr(0, at)));
        text.remove_prefix(at + 1);
    }
    fields.emplace_back(trimmedStart(text));
    return fields;
}

std::string selectionPath(std::string_view country, bool countOnly) {
    std::string path = "/api/select_udp_server/";
    if (!country.empty()) path += fmt::format("?country={}", country);
    if (!countOnly) path += country.empty() ? "?connect=true" : "&connect=true";
    return path;
}

std::optional<LobbyAddress> parseSelection(std::string_view answer) {
    const std::vector<std::string> fields = split(answer, ':');
    if (fields.size() != 2 || !isHostName(fields[0])) return {};
    const std::uint16_t port = numberOf<std::uint16_t>(fields[1]).value_or(0);
    if (port == 0) return {};
    return LobbyAddress{fields[0], port};
}

std::string formatDatagram(std::string_view word, std::string_view myName,
                           const std::vector<std::string>& fields) {
    std::string datagram = fmt::format("{}:{}", word, myName);
    for (const std::string& field : fields) datagram += ':' + field;
    // A picture's bytes run to the end of the datagram.
    if (word != "IMG") datagram += ":dummy";
    return datagram;
}

std::optional<Message> parseDatagram(Source source, std::string_view datagram, std::string_view myName) {
    constexpr std::string_view pictureMark = "IMG:";
    const bool isPicture = source == Source::node && datagram.starts_with(pictureMark);
    auto message =
        isPicture ? parsePicture(datagram.substr(pictureMark.size())) : parseText(source, datagram);
    if (message && (isPicture || message->command == MatchCommand::joinGroup)) {
        message->event.user = message->event.name == myName ? "myself" : "other";
    }
    return message;
}

}  // namespace kestan2::match
