#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <set>

#include "catalogue/items.h"
#include "guns/armoury.h"
#include "mechanics/gun_definition.h"
#include "mechanics/gun_scene.h"
#include "platform/bitmap.h"
#include "support/drawn_parts.h"

// What every gun must pass. A new gun needs tests of its own only for what is new in it.
namespace kestan2 {
namespace {

std::vector<std::string> everyGun() {
    std::vector<std::string> ids;
    for (const GunRecord& gun : guns::getGunList()) ids.push_back(gun.GunId);
    return ids;
}

struct EveryGun : testing::TestWithParam<std::string> {
    const GunRecord& gun = *guns::getGun(GetParam());
    Rig rig;

    std::vector<const ItemRecord*> parts() const {
        std::vector<const ItemRecord*> found;
        for (const ItemRecord& item : items::getItemList()) {
            if (item.MatchGunID == gun.GunId && !item.isSet()) found.push_back(&item);
        }
        return found;
    }

    // What so many shots take from the stock: nothing on a gun fed from elsewhere.
    int spentBy(int shots) const { return armoury::definitionOf(gun.GunId).spendsStock ? shots : 0; }

    // Everywhere that its help guide can point.
    std::vector<mechanics::Help::Row> guideRows() const {
        std::vector<mechanics::Help::Row> rows;
        for (const auto& mechanism : armoury::definitionOf(gun.GunId).mechanisms) {
            if (const auto* help = std::get_if<mechanics::Help>(&mechanism)) {
                std::ranges::copy_if(help->rows, std::back_inserter(rows),
                                     [](const auto& row) { return row.at || row.onHandle; });
            }
        }
        return rows;
    }

    std::vector<Vec2> controls() const {
        std::vector<Vec2> spots;
        for (const auto& row : guideRows()) {
            if (row.at) spots.push_back(*row.at + armoury::definitionOf(gun.GunId).offset);
        }
        return spots;
    }
};

TEST_P(EveryGun, TheHelpGuideAloneLeadsThroughFiringEmptyAndReloading) {
    const int stock = rig.db().getStockAmmo(gun.ItemId);
    Shooter shooter(rig, gun.GunId);
    rig.tap("menu_help_false");

    // A bolt worked by hand takes five gestures a shot: lift, draw, push, turn down and fire.
    for (int step = 0; step < 5 * gun.DefaultMagazineNum + 12 && shooter.shots() <= gun.DefaultMagazineNum;
         ++step) {
        shooter.followGuide();
    }
    rig.run(1s);
    ASSERT_GT(shooter.shots(), gun.DefaultMagazineNum);

    rig.quit();
    rig.launch();
    EXPECT_EQ(rig.db().getStockAmmo(gun.ItemId), stock - spentBy(shooter.shots()));
}

TEST_P(EveryGun, FumblingNeitherMakesRoundsNorLeavesItStuck) {
    const int stock = 3 * gun.DefaultMagazineNum + 20;
    rig.db().setAmmo(gun.ItemId, stock);
    Shooter shooter(rig, gun.GunId);
    const GunState& state = shooter.state();
    const std::vector<Vec2> spots = controls();
    Random random(7);

    for (int gesture = 0; gesture < 400; ++gesture) {
        const Vec2 at = spots[static_cast<std::size_t>(random.between(0, std::ssize(spots) - 1))];
        const Vec2 moves[] = {{}, {random.between(-40, 220), 0}, {0, random.between(-30, 30)}};
        rig.pull(at, at + moves[random.between(0, 2)], random.between(1, 20));
        random.between(0, 9) == 0 ? rig.send(SystemEvent::focusLost) : rig.release();
        rig.run(Millis(random.between(0, 1) * random.between(0, 400)));
        // A control that has moved away leaves the finger on the backdrop, which pans.
        rig.shown("Gun").parent().moveTo(gunBoxHome);

        ASSERT_EQ(state.StockAmmo, stock - spentBy(shooter.shots()));
        ASSERT_LE(state._magazine_ammo_num, std::min(state.StockAmmo, gun.DefaultMagazineNum));
        ASSERT_TRUE(state._is_slide_return || !state._is_ammo_loaded);
        if (state.StockAmmo < gun.DefaultMagazineNum + 10) break;
    }

    rig.run(6s);
    const int shots = shooter.shots();
    rig.tap("menu_help_false");
    for (int step = 0; step < 12 && shooter.shots() == shots; ++step) shooter.followGuide();
    EXPECT_GT(shooter.shots(), shots);
}

// Wherever a test follows the guide, the shooter also checks that the point lies on the control that the
// guide names; here, that each place names one that the gun has, and that no button of the screen covers it.
TEST_P(EveryGun, TheHelpGuideNamesAControlOfTheGunAtEachPoint) {
    const Shooter shooter(rig, gun.GunId);
    const Vec2 offset = armoury::definitionOf(gun.GunId).offset;
    for (const auto& row : guideRows()) {
        const auto& parts = armoury::definitionOf(gun.GunId).parts;
        EXPECT_TRUE(std::ranges::any_of(parts,
                                        [&](const std::string& part) {
                                            return part == row.control || part.starts_with(row.control + "_");
                                        }))
            << "no part named \"" << row.control << "\"";
        if (!row.at) continue;
        const Vec2 spot = *row.at + offset;
        const std::string touched = rig.game().stage.listenersAt(spot).front().id();
        EXPECT_TRUE(touched == "background" || shooter.part(touched)) << touched << " at " << spot.x;
    }
}

// The items that go on its rails, and its lights.
std::vector<const ItemRecord*> railPartsAndLights(const EveryGun& test) {
    std::vector<std::string> slots;
    for (const auto& mechanism : armoury::definitionOf(test.gun.GunId).mechanisms) {
        if (const auto* rails = std::get_if<mechanics::Rails>(&mechanism)) {
            for (const auto& module : rails->modules) slots.push_back(module.slot);
        }
        if (const auto* light = std::get_if<mechanics::Light>(&mechanism)) slots.push_back(light->slot);
    }
    std::vector<const ItemRecord*> found = test.parts();
    std::erase_if(
        found, [&](const ItemRecord* item) { return std::ranges::count(slots, item->PartsCategory) == 0; });
    return found;
}

// A light over the trigger, or a sight over a handle, may cover the point that the guide would take on the
// bare gun. Wherever the guide points, the shooter checks that a finger there works the control that it
// names, and following it must fire, empty and reload the gun: a tap where it shows the trigger fires. Once
// the guide points at the trigger, the safety is put on, and the guide must take it off.
TEST_P(EveryGun, WithAnyPartOnItsRailsTheHelpGuidePointsWhereAFingerWorksTheControl) {
    std::vector<mechanics::Help::Row> safeties = guideRows();
    std::erase_if(safeties, [](const auto& row) {
        return row.when != mechanics::When::onSafe && row.when != mechanics::When::selectorOnSafe;
    });
    for (const ItemRecord* item : railPartsAndLights(*this)) {
        SCOPED_TRACE(item->ItemId);
        rig.db().removeCustomAll(gun.GunId);
        Shooter shooter(rig, gun.GunId, {item->ItemId});
        const auto& scene = dynamic_cast<const mechanics::GunScene&>(*rig.game().scenes.current());
        const auto guided = [&] { return scene.guideTarget() ? scene.guideTarget()->control : ""; };
        rig.tap("menu_help_false");
        bool safetyShown = safeties.empty();
        // The shooter counts the shots of every visit.
        const int earlier = shooter.shots();
        const auto shots = [&] { return shooter.shots() - earlier; };
        for (int step = 0; step < 5 * gun.DefaultMagazineNum + 12 && shots() <= gun.DefaultMagazineNum;
             ++step) {
            shooter.followGuide();
            if (safetyShown || guided() != "trigger") continue;
            const auto& row = safeties.front();
            // A lever may walk through the fire modes first, and may go by a drag either way.
            for (const float y : {0.f, 0.f, 0.f, -30.f, 30.f, -30.f, 30.f}) {
                if (guided() == row.control) break;
                // A selector drawn in one image for each position is worked on the one that shows.
                std::string shown = row.control;
                for (const std::string& name : armoury::definitionOf(gun.GunId).parts) {
                    const Node part = shooter.part(name);
                    if (name.starts_with(row.control + "_") && part.showing() && part.hearsTouches())
                        shown = name;
                }
                y == 0 ? shooter.tap(shown) : shooter.drag(shown, {0, y}, 15);
                rig.run(2200ms);
            }
            ASSERT_EQ(guided(), row.control);
            shooter.followGuide();
            EXPECT_FALSE(shooter.state().locked()) << "the guide did not take the safety off";
            safetyShown = true;
        }
        EXPECT_GT(shots(), gun.DefaultMagazineNum) << "the guide did not lead through firing";
        EXPECT_TRUE(safetyShown);
    }
}

using Cell = std::pair<int, int>;

std::array<Cell, 4> besideCell(Cell cell) {
    const auto [x, y] = cell;
    return {{{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}};
}

// Where the trigger shows on the bare gun, and the opening of its guard: the clear space beside it, a unit at
// a time, where nothing solid lies over the backdrop, that what the gun draws shuts in. A space that runs on
// further than any guard is open, such as that around a trigger with none.
std::vector<Vec2> triggerAndGuard(Rig& rig, const Shooter& shooter, const std::string& gunId) {
    const std::vector<DrawnPart> drawn = drawnParts(rig, shooter, gunId, Drawn::all);
    const auto trigger = std::ranges::find(drawn, "trigger", &DrawnPart::name);
    if (trigger == drawn.end()) return {};
    const auto middle = [](Cell cell) { return Vec2{cell.first + 0.5f, cell.second + 0.5f}; };
    const auto solid = [&](Cell cell) {
        return std::ranges::any_of(drawn, [&](const DrawnPart& part) {
            return part.name != "shadow" && !part.name.starts_with("trigger") &&
                   part.alphaAt(middle(cell)) >= 128;
        });
    };
    const Rect near = trigger->node.bounds();
    const Rect within{near.topLeft - Vec2{128, 128}, near.size + Vec2{256, 256}};

    std::set<Cell> shows;
    for (int y = int(near.top()); y < near.bottom(); ++y) {
        for (int x = int(near.left()); x < near.right(); ++x) {
            if (trigger->alphaAt(middle({x, y})) >= 128 && !solid({x, y})) shows.emplace(x, y);
        }
    }
    std::vector<Vec2> found;
    std::ranges::transform(shows, std::back_inserter(found), middle);
    std::set<Cell> seen = shows;
    const auto clear = [&](Cell cell) { return !seen.contains(cell) && !solid(cell); };
    for (const Cell& shown : shows) {
        for (const Cell& start : besideCell(shown)) {
            if (!clear(start)) continue;
            std::vector<Cell> space{start};
            seen.insert(start);
            bool open = false;
            for (std::size_t next = 0; next < space.size() && !open; ++next) {
                open = !within.contains(middle(space[next]));
                for (const Cell& cell : besideCell(space[next])) {
                    if (!clear(cell)) continue;
                    seen.insert(cell);
                    space.push_back(cell);
                }
            }
            if (!open) std::ranges::transform(space, std::back_inserter(found), middle);
        }
    }
    return found;
}

// A light hangs above the guard of a rifle, and a grip or a launcher may lie close in front of it: whatever
// is fitted, a touch on the trigger as it shows, or anywhere within its guard, never goes to a fitted part,
// unless that is the trigger.
TEST_P(EveryGun, WithAnyOfItsPartsFittedNoTouchOnTheTriggerOrWithinItsGuardGoesToThePart) {
    const std::vector<Vec2> guard = triggerAndGuard(rig, Shooter(rig, gun.GunId), gun.GunId);
    for (const ItemRecord* item : parts()) {
        rig.db().removeCustomAll(gun.GunId);
        const Shooter shooter(rig, gun.GunId, {item->ItemId});
        for (const Vec2 at : guard) {
            const Node touched = rig.game().stage.listenersAt(at).front();
            if (touched.id() == "trigger") continue;
            ASSERT_THAT(touched.imagePath(), testing::Not(testing::HasSubstr("/items/")))
                << item->ItemId << " at " << at.x << ", " << at.y;
        }
    }
}

// The catalogue says it for the footer and the range, the definition for the gun's own screen.
TEST_P(EveryGun, ItSpendsStockWhereverItCountsIt) {
    EXPECT_EQ(armoury::definitionOf(gun.GunId).spendsStock, gun.stockCaption == StockCaption::count);
}

// A point that the part draws where no control lies over it.
std::optional<Vec2> bareSpot(Rig& rig, const Node& part) {
    const PictureRef picture = rig.game().stage.picture(part.imagePath());
    const platform::Bitmap pixels = platform::loadBitmap(rig.game().locate(part.imagePath()));
    if (!picture || pixels.empty() || part.size() != picture->size()) return std::nullopt;
    const float unitsPerPixel = picture->size().x / static_cast<float>(pixels.width);
    for (int y = 1; y < pixels.height; y += 3) {
        for (int x = 1; x < pixels.width; x += 3) {
            if (pixels.at(x, y).alpha < 128) continue;
            const Vec2 spot = part.toScreen(picture->origin() + Vec2{x + 0.5f, y + 0.5f} * unitsPerPixel);
            const Node touched = rig.game().stage.listenersAt(spot).front();
            if (touched == part || touched.id() == "background") return spot;
        }
    }
    return std::nullopt;
}

bool onTheGun(Node node) {
    if (node.id() == "background") return true;
    for (; node; node = node.parent()) {
        if (node.id() == "Gun") return true;
    }
    return false;
}

// Wherever a control is drawn and no other control is drawn over it, a finger there works that control,
// however near it comes to another, whatever plain part lies over it, and through the clear walls of a
// magazine, full or empty.
TEST_P(EveryGun, ATouchOnWhatAControlDrawsGoesToThatControl) {
    int tried = 0;
    for (const bool empty : {false, true}) {
        if (empty) rig.db().setAmmo(gun.ItemId, 0);
        const Shooter shooter(rig, gun.GunId);
        const std::vector<DrawnPart> drawn = drawnParts(rig, shooter, gun.GunId, Drawn::touchable);
        for (auto part = drawn.begin(); part != drawn.end(); ++part) {
            const platform::Bitmap& pixels = part->pixels;
            // About a hundred points spread over the picture.
            const int stride = std::max(2, static_cast<int>(std::sqrt(pixels.width * pixels.height / 100.0)));
            for (int y = stride / 2; y < pixels.height; y += stride) {
                for (int x = stride / 2; x < pixels.width; x += stride) {
                    if (pixels.at(x, y).alpha < 32) continue;
                    const Vec2 local = part->origin + Vec2{x + 0.5f, y + 0.5f} * part->unitsPerPixel;
                    const Vec2 spot = part->node.toScreen(local);
                    if (std::any_of(std::next(part), drawn.end(),
                                    [&](const DrawnPart& above) { return above.nearTo(spot); })) {
                        continue;
                    }
                    const Node touched = rig.game().stage.listenersAt(spot).front();
                    // The buttons of the screen lie over the gun.
                    if (!onTheGun(touched)) continue;
                    ++tried;
                    ASSERT_EQ(touched.id(), part->name)
                        << (empty ? "empty, " : "") << "at " << spot.x << ", " << spot.y;
                }
            }
        }
    }
    EXPECT_GT(tried, 0);
}

using Names = std::vector<std::string>;

// Parts that keep the finger and work nothing on every gun that draws them.
const Names heldEverywhere{"hammer",       "undermodule", "module_upper_a", "bipod",        "bipod_spring",
                           "slidestop_on", "stock_on",    "gl_ammo",        "gl_ammo_none", "gl_barret"};
const Names launcherParts{"hammer", "safety", "magazinecatch", "slide", "slidestop", "undermodule"};
const Names grenadeParts{"trigger", "hammer", "safety", "slide", "slidestop", "undermodule", "magazinecatch"};
// And those that do so on one gun.
const std::map<std::string, Names, std::less<>> heldOn{
    {"mp7", {"foregrip"}},
    {"m24", {"magazine", "slide"}},
    {"l96a1", {"magazinecatch", "slide"}},
    {"p90", {"magazine", "magazine_front", "magazine_pusher"}},
    {"ump", {"stock_lever", "stock_lever_on"}},
    {"rpg7", launcherParts},
    {"m20", launcherParts},
    {"m134", {"hammer", "magazinecatch", "safety", "slide", "slidestop", "undermodule"}},
    {"m84", grenadeParts},
    {"smokegrenade", grenadeParts},
};
// Drawn there, yet taking no finger: a drag that begins on them moves the view.
const std::map<std::string, Names, std::less<>> untouchedOn{{"m82", {"bipod"}}};

bool among(const Names& names, const std::string& name) {
    return std::ranges::count(names, name) > 0;
}

// Also where a control lies over the part: a control keeps the finger too. Whatever shows of them is tried
// with the magazine full and empty, for each shows another look.
TEST_P(EveryGun, ADragThatBeginsOnAPartThatDoesNothingLeavesTheViewWhereItIs) {
    const auto& definition = armoury::definitionOf(gun.GunId);
    const auto named = [&](const auto& table) {
        const auto found = table.find(gun.GunId);
        return found == table.end() ? Names{} : found->second;
    };
    const Names untouched = named(untouchedOn);
    const Names own = named(heldOn);
    Names held = own;
    std::ranges::copy_if(heldEverywhere, std::back_inserter(held),
                         [&](const std::string& name) { return !among(untouched, name); });

    Names reached;
    for (const bool empty : {false, true}) {
        if (empty) rig.db().setAmmo(gun.ItemId, 0);
        for (const std::string& name : definition.parts) {
            const bool keeps = among(held, name);
            if (!keeps && !among(untouched, name)) continue;
            Shooter shooter(rig, gun.GunId);
            const Node box = rig.shown("Gun").parent();
            const Node part = shooter.part(name);
            // Touches go through a part that is not drawn, and never meet one that controls cover.
            const std::optional<Vec2> at = part.showing() ? bareSpot(rig, part) : std::nullopt;
            if (!at) continue;
            reached.push_back(name);
            rig.drag(*at, *at + Vec2{120, 60}, 6);
            rig.run(600ms);
            EXPECT_EQ(box.position() == gunBoxHome, keeps) << name << (empty ? ", empty" : "");
        }
    }
    // What the gun has of its own shows somewhere in the open.
    if (!own.empty()) {
        EXPECT_TRUE(std::ranges::any_of(own, [&](const auto& name) { return among(reached, name); }));
    }
    for (const std::string& name : untouched) EXPECT_TRUE(among(reached, name)) << name;
}

TEST_P(EveryGun, EachOfItsPartsShowsOnIt) {
    const auto& drawn = armoury::definitionOf(gun.GunId).parts;
    if (gun.hasShop) {
        EXPECT_GE(std::ranges::count(parts(), false, &ItemRecord::NoSell), 6);
    }

    // The parts pile up, so that each also meets a suppressor, a railed frame and the like. The rig reports
    // any picture or sound that is missing.
    for (int round = 0; round < 2; ++round) {
        for (const ItemRecord* item : parts()) {
            ASSERT_THAT(drawn, testing::Contains(item->PartsCategory));
            fitItem(rig.db(), item->ItemId);
            rig.open(Page::gunmain, {.gun_id = gun.GunId});
            const Node part = rig.game().stage.root().find("Gun").find(item->PartsCategory);
            EXPECT_THAT(part.imagePath(), testing::HasSubstr("/items/" + item->ItemId));
            EXPECT_GT(part.size().x, 2) << item->ItemId << " is blank";
            EXPECT_TRUE(rig.game().stage.picture(items::largePicture(*item)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Guns, EveryGun, testing::ValuesIn(everyGun()),
                         [](const auto& gun) { return gun.param; });

}  // namespace
}  // namespace kestan2
