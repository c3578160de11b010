#include "catalogue/parts/parts.h"

#include <algorithm>
#include <iterator>

namespace kestan2::items {

std::vector<ItemRecord> allParts() {
    std::vector<ItemRecord> all;
    // One a line, so that guns added side by side merge cleanly.
    // clang-format off
    for (const auto partsOfGun : {
             m1911Parts,
             m9Parts,
             m93rParts,
             px4Parts,
             g17Parts,
             g18cParts,
             g26Parts,
             fiveSevenParts,
             hipowerParts,
             uspParts,
             ppkParts,
             p226Parts,
             p99Parts,
             deserteagleParts,
             m500Parts,
             derringerParts,
             m4a1Parts,
             m16a4Parts,
             hk416Parts,
             scarlParts,
             acrParts,
             mp7Parts,
             tar21Parts,
             m82Parts,
             augParts,
             mp5a4Parts,
             ak47Parts,
             m870Parts,
             m14Parts,
             svdParts,
             m24Parts,
             wa2000Parts,
             p90Parts,
             g36Parts,
             g3a3Parts,
             umpParts,
             ak102Parts,
             l96a1Parts,
             f2000Parts,
             xm8Parts,
             type89Parts,
             famasParts,
             m3Parts,
         }) {
        // clang-format on
        std::ranges::move(partsOfGun(), std::back_inserter(all));
    }
    return all;
}

}  // namespace kestan2::items
