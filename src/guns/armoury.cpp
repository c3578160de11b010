#include "guns/armoury.h"

#include <algorithm>
#include <stdexcept>

#include "mechanics/gun_definition.h"

namespace kestan2::armoury {

using mechanics::GunDefinition;

// Each is in the file of its gun's id.
GunDefinition m1911();
GunDefinition m9();
GunDefinition m93r();
GunDefinition px4();
GunDefinition g17();
GunDefinition g18c();
GunDefinition g26();
GunDefinition fiveSeven();
GunDefinition hipower();
GunDefinition usp();
GunDefinition ppk();
GunDefinition p226();
GunDefinition p99();
GunDefinition deserteagle();
GunDefinition derringer();
GunDefinition m500();
GunDefinition m4a1();
GunDefinition m16a4();
GunDefinition hk416();
GunDefinition scarl();
GunDefinition acr();
GunDefinition mp7();
GunDefinition tar21();
GunDefinition m82();
GunDefinition aug();
GunDefinition m14();
GunDefinition svd();
GunDefinition mp5a4();
GunDefinition m24();
GunDefinition wa2000();
GunDefinition p90();
GunDefinition g36();
GunDefinition ak47();
GunDefinition g3a3();
GunDefinition ump();
GunDefinition ak102();
GunDefinition l96a1();
GunDefinition f2000();
GunDefinition xm8();
GunDefinition m870();
GunDefinition rpg7();
GunDefinition m20();
GunDefinition m84();
GunDefinition smokegrenade();
GunDefinition m134();
GunDefinition type89();
GunDefinition famas();
GunDefinition m3();
GunDefinition m2hb();

const GunDefinition& definitionOf(std::string_view gunId) {
    // One a line, so that guns added side by side merge cleanly.
    // clang-format off
    static const std::vector<GunDefinition> definitions{
        m1911(),
        m9(),
        m93r(),
        px4(),
        g17(),
        g18c(),
        g26(),
        fiveSeven(),
        hipower(),
        usp(),
        ppk(),
        p226(),
        p99(),
        deserteagle(),
        derringer(),
        m4a1(),
        m16a4(),
        hk416(),
        scarl(),
        acr(),
        mp7(),
        tar21(),
        m82(),
        aug(),
        mp5a4(),
        m500(),
        m14(),
        svd(),
        m24(),
        wa2000(),
        p90(),
        g36(),
        ak47(),
        g3a3(),
        ump(),
        ak102(),
        l96a1(),
        f2000(),
        xm8(),
        m870(),
        rpg7(),
        m20(),
        m84(),
        smokegrenade(),
        m134(),
        type89(),
        famas(),
        m3(),
        m2hb(),
    };
    // clang-format on
    const auto found = std::ranges::find(definitions, gunId, &GunDefinition::id);
    if (found == definitions.end()) throw std::logic_error("No gun is defined as " + std::string(gunId));
    return *found;
}

}  // namespace kestan2::armoury
