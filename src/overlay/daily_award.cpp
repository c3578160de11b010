#include "overlay/daily_award.h"

#include "ui/game.h"
#include "ui/pp_event.h"

namespace kestan2 {
namespace {

struct Award {
    const char* text = "";
    int points = 0;
};

Award awardFor(AwardOccasion occasion) {
    switch (occasion) {
    case AwardOccasion::gunStart: return {"Start Simulator. Get 3 PP", 3};
    case AwardOccasion::helpOn: return {"Help Enabled. Get 2 PP", 2};
    case AwardOccasion::gunCustom: return {"Gun Custom. Get 3 PP", 3};
    }
    return {};
}

}  // namespace

void payDailyAward(Game& game, const GunRecord& gun, AwardOccasion occasion) {
    if (!game.db.getPlayPointDate(gun.GunId, occasion)) return;
    const Award award = awardFor(occasion);
    pointGetEvent(game, award.text, award.points, [&] { game.db.addPlayPointDate(gun.GunId, occasion); });
}

}  // namespace kestan2
