#include <algorithm>
#include <cstdlib>

#include "guns/armoury.h"
#include "mechanics/gun_definition.h"
#include "platform/bitmap.h"
#include "support/shooter.h"

// A belt comes into the gun from outside it, so nothing of the gun lies behind what shows of it: no round is
// ever seen on the receiver's side, neither at rest nor while a shot draws the belt in by a link.
namespace kestan2 {
namespace {

std::vector<std::string> beltFedGuns() {
    std::vector<std::string> ids;
    for (const GunRecord& gun : guns::getGunList()) {
        for (const auto& mechanism : armoury::definitionOf(gun.GunId).mechanisms) {
            if (std::holds_alternative<mechanics::Belt>(mechanism)) ids.push_back(gun.GunId);
        }
    }
    return ids;
}

const mechanics::Belt& beltOf(const std::string& gunId) {
    for (const auto& mechanism : armoury::definitionOf(gunId).mechanisms) {
        if (const auto* belt = std::get_if<mechanics::Belt>(&mechanism)) return *belt;
    }
    throw std::logic_error("no belt");
}

struct BeltFed : testing::TestWithParam<std::string> {
    Rig rig;
    Shooter shooter{rig, GetParam()};
    const mechanics::Belt& belt = beltOf(GetParam());

    platform::Bitmap frame() {
        const auto png = rig.documents() / "frame.png";
        EXPECT_TRUE(rig.saveFrame(png));
        return platform::loadBitmap(png);
    }

    // The pixels where the belt shows in front of a part that is drawn before it, as the screen stands now.
    int beltOverTheGun() {
        const auto& parts = armoury::definitionOf(GetParam()).parts;
        const Node gun = rig.shown("Gun");
        const auto after = std::ranges::find(parts, belt.part) + 1;
        std::vector<bool> wasShown;
        for (auto name = after; name != parts.end(); ++name) wasShown.push_back(gun.find(*name).visible());
        // The shadow lies under all of it.
        const Node shadow = gun.find("shadow");
        const Node fed = gun.find(belt.part);
        shadow.hide();
        const platform::Bitmap whole = frame();
        fed.hide();
        const platform::Bitmap unfed = frame();
        for (auto name = after; name != parts.end(); ++name) gun.find(*name).hide();
        const platform::Bitmap behind = frame();
        gun.hide();
        const platform::Bitmap bare = frame();
        gun.show();
        for (auto name = after; name != parts.end(); ++name) {
            gun.find(*name).setVisible(wasShown[static_cast<std::size_t>(name - after)]);
        }
        fed.show();
        shadow.show();

        const auto differ = [](const platform::Pixel& a, const platform::Pixel& b) {
            return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) > 24;
        };
        int over = 0;
        for (int y = 0; y < whole.height; ++y) {
            for (int x = 0; x < whole.width; ++x) {
                over += differ(whole.at(x, y), unfed.at(x, y)) && differ(behind.at(x, y), bare.at(x, y));
            }
        }
        return over;
    }
};

TEST_P(BeltFed, ShowsOnlyWhereNothingOfTheGunLiesBehindIt) {
    const Node fed = shooter.part(belt.part);
    const Vec2 home = fed.position();
    // A seam of softened edges is not a round.
    constexpr int seam = 40;
    EXPECT_LE(beltOverTheGun(), seam) << "at rest";

    shooter.rack();
    rig.press(shooter.spotOn("trigger"));
    int drawnIn = 0;
    for (int step = 0; step < 60 && drawnIn < 4; ++step) {
        rig.run(10ms);
        if (fed.position() == home) continue;
        ++drawnIn;
        EXPECT_LE(beltOverTheGun(), seam) << "drawn in by " << (fed.position() - home).y;
    }
    rig.release();
    EXPECT_GT(drawnIn, 0) << "the belt never moved";
}

INSTANTIATE_TEST_SUITE_P(Guns, BeltFed, testing::ValuesIn(beltFedGuns()),
                         [](const auto& gun) { return gun.param; });

}  // namespace
}  // namespace kestan2
