#include "range/match/contestant.h"

#include <algorithm>

#include "catalogue/all_country.h"
#include "engine/files.h"
#include "engine/image_header.h"
#include "engine/text.h"
#include "online/match_protocol.h"
#include "ui/game.h"

namespace kestan2::range {
namespace {

// In characters: room for the longest names of guns and ammunition.
constexpr std::size_t longestName = 60;
constexpr std::size_t pieceSize = 512;
constexpr int longestPictureSide = 2048;
// A million matches of two minutes are nearly four years without a pause.
constexpr int mostMatches = 999'999;

int matchCount(int count) {
    return std::clamp(count, 0, mostMatches);
}

std::string knownCountry(const std::string& code) {
    return all_country::isKnown(code) ? code : all_country::noCountry;
}

}  // namespace

Contestant ownContestant(const Visit& visit) {
    const Game& game = visit.game;
    const auto profile = game.db.getProfile();
    const bool isPhone = game.device.isAndroid() || game.device.isiPhone();
    return {.nickname = profile ? profile->nickname : "you",
            .country = knownCountry(isPhone ? game.device.country : ""),
            .gunTitle = guns::title(visit.gun),
            .gunId = visit.gun.GunId,
            .silencer = visit.loadout.isSilencer,
            .record = game.db.getIssue()};
}

Contestant opponentFrom(const MatchEvent& card) {
    const std::vector<std::string> nameAndId = match::split(url_decode(card.gumName), '@');
    const GunRecord* gun = nameAndId.size() > 1 ? guns::getGun(nameAndId[1]) : nullptr;
    // A gun that the catalogue does not know has no sounds or thumbnail here.
    if (!gun) gun = &guns::fallbackGun();
    return {.nickname = printableCharacters(url_decode(card.nickNmae), longestNickname),
            .country = knownCountry(card.country),
            .gunTitle = printableCharacters(nameAndId[0], longestName) + " / " +
                        printableCharacters(url_decode(card.ammo), longestName),
            .gunId = gun->GunId,
            .silencer = card.silencer,
            .record = {.win = matchCount(card.winCount),
                       .lose = matchCount(card.loseCount),
                       .dis = matchCount(card.disconnCount),
                       .draw = matchCount(card.drawCount)}};
}

void sendGunImage(const Visit& visit) {
    Game& game = visit.game;
    const std::string picture =
        readWholeFile(game.locate(game.utils.thumbnail(visit.gun.GunId))).value_or("");
    const std::size_t total = (picture.size() + pieceSize - 1) / pieceSize;
    for (std::size_t index = 0; index < total; ++index) {
        game.cmdsync.setImage(picture.substr(index * pieceSize, pieceSize), total, index + 1);
    }
}

std::optional<std::string> keepOpponentImage(Game& game, std::string_view bytes) {
    if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
    const auto file = game.directories.documents / "opponent_gun.jpg";
    if (!writeWholeFile(file, bytes)) return std::nullopt;

    // The decoder sees it only after its size has been vetted.
    const auto header = readImageHeader(file);
    if (!header || std::max(header->width, header->height) > longestPictureSide) return std::nullopt;
    const PictureRef picture = game.graphics.picture(file);
    const bool decodes = picture && picture->hasInk({{}, picture->size()});
    return decodes ? std::optional(file.string()) : std::nullopt;
}

}  // namespace kestan2::range
