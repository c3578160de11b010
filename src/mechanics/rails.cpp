#include "mechanics/rails.h"

#include "overlay/info_gun.h"

namespace kestan2::mechanics {
namespace {

constexpr Color movableTint{255, 0, 255};

class RailsWork : public Mechanism {
public:
    RailsWork(Gun& gun, const Rails& rails) : gun_(gun) {
        for (const Rails::Module& module : rails.modules) {
            modules_.push_back({module, gun.parts[module.slot], gun.parts.all(module.carries)});
        }
        for (Module& module : modules_) {
            gun.onTouch(
                gun.parts[module.definition.slot],
                [this, &module](const Touch& touch) { drag(module, touch); },
                [this, &module] { return gun_.modulesMovable && gun_.isFitted({module.definition.slot}); });
        }
        gun.steps.every(rails.poll, [this] { pollCustomMove(); });
        gun.leaving.listen(gun.steps, [this] { pollCustomMove(); });
        gun.rebuilt.listen(gun.steps, [this] { takeStoredPlaces(); });
    }

    void pose() override {
        // Not during the scan, which ends by taking the gun's picture.
        const bool tinted = gun_.modulesMovable && gun_.overlay.takesTouches();
        for (const Module& module : modules_) {
            const Vec2 step = module.place - module.definition.home;
            module.part.ride(step).tint(tinted ? movableTint : colors::white);
            for (Part& part : module.carried) part.ride({step.x, 0});
        }
    }

private:
    struct Module {
        const Rails::Module& definition;
        Part& part;
        PartList carried;
        Vec2 place;
    };

    void takeStoredPlaces() {
        for (Module& module : modules_) {
            module.place = module.definition.home + shiftOf(module.definition);
            const auto entry = gun_.fitted.find(module.definition.slot);
            if (entry == gun_.fitted.end()) continue;
            if (entry->second.cx > 0) module.place.x = static_cast<float>(entry->second.cx);
            if (module.definition.keepsStoredHeight && entry->second.cy > 0)
                module.place.y = static_cast<float>(entry->second.cy);
        }
    }

    Vec2 shiftOf(const Rails::Module& module) const {
        const auto shift = std::ranges::find_if(
            module.shifts, [this](const Rails::Shift& each) { return gun_.isFitted(each.with); });
        return shift == module.shifts.end() ? Vec2{} : shift->by;
    }

    void pollCustomMove() {
        const bool wasMovable = std::exchange(gun_.modulesMovable, gun_.overlay.isCustomMove());
        if (!wasMovable || gun_.modulesMovable) return;
        std::map<std::string, Vec2> places;
        for (const Module& module : modules_) {
            if (gun_.isFitted({module.definition.slot})) places.emplace(module.definition.slot, module.place);
        }
        gun_.overlay.setModulePlaces(places);
    }

    // The module goes by the finger's steps, so it leaves a bound as soon as the finger turns back.
    void drag(Module& module, const Touch& touch) {
        const float step = touch.at.x - std::exchange(lastX_, touch.at.x);
        if (touch.phase != Phase::moved || !gun_.modulesMovable) return;
        const auto bounds = std::ranges::find_if(module.definition.bounds, [&](const Rails::Bounds& each) {
            return gun_.isFitted({module.definition.slot, each.items}) &&
                   (!each.with || gun_.isFitted(*each.with));
        });
        if (bounds != module.definition.bounds.end()) {
            module.place.x = std::clamp(module.place.x + step, bounds->least, bounds->most);
        }
    }

    Gun& gun_;
    std::vector<Module> modules_;
    float lastX_ = 0;
};

}  // namespace

void install(Gun& gun, const Rails& rails) {
    gun.add<RailsWork>(rails);
}

}  // namespace kestan2::mechanics
