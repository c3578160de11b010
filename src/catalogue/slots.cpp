#include "catalogue/slots.h"

#include "catalogue/lookup.h"

namespace kestan2::items {
namespace {

const std::vector<Slot>& slots() {
    static const std::vector<Slot> table = {
        {"grip", "grip"},
        {"port", "etc"},
        {"thumbrest", "grip"},
        {"slide", "receiver"},
        {"rearsight", "option"},
        {"reciever", "receiver"},
        {"cylinder", "receiver"},
        {"reciever_upper", "receiver"},
        {"reciever_lower", "receiver"},
        {"stockpipe", "stock"},
        {"barrel", "receiver"},
        {"deltaring", "etc"},
        {"frontsight", "option", {"_arm"}},
        {"gl", "gl", {"_barrel", "_trigger", "_ammo", "_ammo_none", "_barret"}},
        {"handguard", "receiver"},
        {"hcover", "etc"},
        {"lsilencer", "sd"},
        {"muzzle", "sd"},
        {"slidestop", "etc"},
        {"module_upper_a", "option"},
        {"module_upper_b", "option"},
        {"module_upper_c", "option"},
        {"module_lower_a", "option"},
        {"module_lower_b", "option"},
        {"undermodule", "option"},
        {"magazinecatch", "etc"},
        {"magazine", "magazine", {"_ammo"}},
        {"decocklever", "etc", {"_2"}},
        {"bipod", "bipod", {"_foot", "_spring"}},
        {"stock", "stock", {"_on", "_pipe", "_lever", "_lever_on"}},
        {"safety", "etc"},
        {"selector", "etc"},
        {"gripsafety", "etc"},
        {"trigger", "etc"},
        {"hammer", "etc"},
    };
    return table;
}

}  // namespace

std::span<const Slot> getSlots() {
    return slots();
}

const Slot* getSlot(std::string_view category) {
    return lookup::first(slots(), &Slot::category, category);
}

std::vector<std::string> pieceSuffixes(const GunRecord& gun, std::string_view category) {
    std::vector<std::string> suffixes;
    if (const Slot* slot = getSlot(category)) suffixes = slot->pieces;
    for (const ExtraPiece& piece : gun.extraPieces) {
        if (piece.category == category) suffixes.push_back(piece.suffix);
    }
    return suffixes;
}

}  // namespace kestan2::items
