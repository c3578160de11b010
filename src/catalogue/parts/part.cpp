#include "catalogue/parts/part.h"

#include <algorithm>

#include "catalogue/pricing.h"
#include "catalogue/slots.h"

namespace kestan2::items {
namespace {

const char* filterOf(Colour colour) {
    switch (colour) {
    case Colour::black: return "BK";
    case Colour::tan: return "TN";
    case Colour::olive: return "OD";
    case Colour::silver: return "SV";
    case Colour::white: return "WH";
    case Colour::camouflage: return "CM";
    case Colour::other: break;
    }
    return "etc";
}

int priceOf(const Part& part, std::initializer_list<Part> siblings) {
    int kp = part.kp;
    for (const std::string_view member : part.members) {
        const Part* found = std::ranges::find(siblings, member, &Part::id);
        if (found != siblings.end()) kp += found->kp;
    }
    return kp;
}

ItemRecord recordOf(const std::string& gunId, const Part& part, int kp) {
    const std::string_view id = part.id;
    const Slot* slot = getSlot(id.substr(0, id.size() - 2));
    const std::string slotFilter = slot != nullptr ? slot->filter : "etc";
    const bool suppresses = slotFilter == "sd" && !part.loud;
    ItemRecord item{.NewFlag = part.isNew,
                    .ItemId = gunId + "_" + part.id,
                    .ItemName = part.name,
                    .MatchGunID = gunId,
                    .CustomCategory = part.filter != nullptr ? part.filter : slotFilter,
                    .CustomColor = filterOf(part.colour),
                    .PartsCategory = slot != nullptr ? slot->category : "",
                    .Amount = kp,
                    .Pamount = kp * ppPerKp,
                    .NoSell = part.noSell,
                    .SummaryEN = part.en,
                    .SummaryJP = part.ja,
                    .Stable = part.stable,
                    .Accuracy = part.accuracy,
                    .ZoomPer = part.zoom,
                    .Silent = suppresses,
                    .suppressorCaption = suppresses,
                    .replacesFixedOptic = part.replacesFixedOptic};
    for (const char* member : part.members) item.PackItemID.push_back(gunId + "_" + member);
    return item;
}

}  // namespace

std::vector<ItemRecord> partsOf(std::string_view gunId, std::initializer_list<Part> parts) {
    std::vector<ItemRecord> records;
    for (const Part& part : parts) {
        records.push_back(recordOf(std::string(gunId), part, priceOf(part, parts)));
    }
    return records;
}

}  // namespace kestan2::items
