#include "screens/unlock_window.h"

#include <fmt/core.h>

#include "ui/button.h"
#include "ui/game.h"
#include "ui/modal.h"

namespace kestan2 {
namespace {

std::vector<Localised> rangeTargetLines(const GunRecord& gun) {
    const GunRecord* target = guns::getGun(gun.TargetGunId);
    const std::string& name = target ? target->GunName : gun.TargetGunId;
    return {
        {"use " + name, name + " を使用"},
        {fmt::format("NOR-target x {} SPL-target x {} to hit.", gun.TargetNor, gun.TargetSpl),
         fmt::format("通常ターゲット x {} スペシャルターゲット x {} を命中", gun.TargetNor, gun.TargetSpl)},
        {"in a shooting range.", "上記をシューティングレンジにて達成する"}};
}

std::vector<Localised> conditionLines(const GunRecord& gun) {
    switch (guns::unlockCondition(gun)) {
    case UnlockCondition::rangeTargets: return rangeTargetLines(gun);
    case UnlockCondition::onlineWins:
        return {{"in a online shooting range.", "オンラインシューティングレンジにて"},
                {fmt::format("A total of {} victories are attained.", gun.RangeWinNum),
                 fmt::format("累計 {} 勝 を達成する", gun.RangeWinNum)}};
    case UnlockCondition::dailyBonus: break;
    }
    return {{}, {"It unlocks on a daily bonus.", "デイリーボーナスでアンロック"}};
}

}  // namespace

void showUnlockCondition(Game& game, const Node& parent, const GunRecord& gun) {
    game.reloadConfig();
    std::vector<TextLine> lines{{game.text({"*** UNLOCK CONDITION ***", "*** アンロック条件 ***"}), 14, -35}};
    for (const Localised& line : conditionLines(gun)) {
        lines.push_back({game.text(line), 14, lines.back().dy + 17});
    }

    const Node window =
        openModal(parent, {.dimming = 0.3, .frame = "shared/images/toast_locked.png", .fadeIn = 200ms});
    addLines(window, lines);
    window.find("toast").setId("lockedToast");
    addButton(game, window,
              {.id = "btn_close",
               .image = "shared/images/btn_close.png",
               .at = screenCentre + Vec2{0, 45},
               .action = [window] { closeModal(window, {.time = 200ms}); }});
}

}  // namespace kestan2
