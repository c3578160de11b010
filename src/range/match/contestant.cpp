#include "range/match/contestant.h"

#include "catalogue/all_country.h"
#include "engine/files.h"
#include "engine/image_header.h"
#include "engine/text.h"
#include "online/match_protocol.h"
#include "ui/game.h"

namespace kestan2::range {
namespace {

constexpr std::size_t longestText = 60;
constexpr std::size_t pieceSize = 512;
constexpr int longestPictureSide = 2048;

// One short line.
std::string printable(std::string text) {
    std::ranges::replace_if(
        text, [](unsigned char byte) { return byte < ' '; }, ' ');
    std::size_t end = std::min(text.size(), longestText);
    const auto continuesCharacter = [](unsigned char byte) { return (byte & 0xc0) == 0x80; };
    while (end > 0 && continuesCharacter(text[end])) --end;
    return text.substr(0, end);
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
    // A gun that has no scene here has no sounds or thumbnail either.
    if (!gun || !gun->enabled) gun = &guns::fallbackGun();
    return {
        .nickname = printable(url_decode(card.nickNmae)),
        .country = knownCountry(card.country),
        .gunTitle = printable(nameAndId[0]) + " / " + printable(url_decode(card.ammo)),
        .gunId = gun->GunId,
        .silencer = card.silencer,
        .record = {
            .win = card.winCount, .lose = card.loseCount, .dis = card.disconnCount, .draw = card.drawCount}};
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
