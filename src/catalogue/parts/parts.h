#pragma once

#include <vector>

#include "catalogue/parts/part.h"

namespace kestan2::items {

// The second section of the item catalogue: the parts of every gun, each in the order of its shop.
std::vector<ItemRecord> allParts();

std::vector<ItemRecord> m1911Parts();
std::vector<ItemRecord> m9Parts();
std::vector<ItemRecord> m93rParts();
std::vector<ItemRecord> px4Parts();
std::vector<ItemRecord> g17Parts();
std::vector<ItemRecord> g18cParts();
std::vector<ItemRecord> g26Parts();
std::vector<ItemRecord> fiveSevenParts();
std::vector<ItemRecord> hipowerParts();
std::vector<ItemRecord> uspParts();
std::vector<ItemRecord> ppkParts();
std::vector<ItemRecord> p226Parts();
std::vector<ItemRecord> p99Parts();
std::vector<ItemRecord> deserteagleParts();
std::vector<ItemRecord> m500Parts();
std::vector<ItemRecord> derringerParts();
std::vector<ItemRecord> m4a1Parts();
std::vector<ItemRecord> m16a4Parts();
std::vector<ItemRecord> hk416Parts();
std::vector<ItemRecord> scarlParts();
std::vector<ItemRecord> acrParts();
std::vector<ItemRecord> mp7Parts();
std::vector<ItemRecord> tar21Parts();
std::vector<ItemRecord> m82Parts();
std::vector<ItemRecord> svdParts();
std::vector<ItemRecord> m24Parts();
std::vector<ItemRecord> augParts();
std::vector<ItemRecord> mp5a4Parts();
std::vector<ItemRecord> p90Parts();
std::vector<ItemRecord> g3a3Parts();
std::vector<ItemRecord> f2000Parts();
std::vector<ItemRecord> famasParts();
std::vector<ItemRecord> ak47Parts();
std::vector<ItemRecord> m870Parts();
std::vector<ItemRecord> m14Parts();
std::vector<ItemRecord> wa2000Parts();
std::vector<ItemRecord> g36Parts();
std::vector<ItemRecord> umpParts();
std::vector<ItemRecord> ak102Parts();
std::vector<ItemRecord> l96a1Parts();
std::vector<ItemRecord> xm8Parts();
std::vector<ItemRecord> type89Parts();
std::vector<ItemRecord> m3Parts();

}  // namespace kestan2::items
