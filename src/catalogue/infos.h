#pragma once

#include <string>
#include <vector>

#include "catalogue/language.h"

namespace kestan2 {

// One entry of the news.
struct InfoRecord {
    int InfoId = 0;  // A newer entry has a larger one.
    std::string date;
    std::string bodyEN;
    std::string bodyJP;

    const std::string& body(Language language) const { return language == Language::ja ? bodyJP : bodyEN; }
};

namespace infos {

// Newest first.
const std::vector<InfoRecord>& getInfos();
const InfoRecord& getNewInfo();

}  // namespace infos
}  // namespace kestan2
