#pragma once

#include "catalogue/guns.h"
#include "store/rows.h"

namespace kestan2 {

struct Game;

// Pays the play points of `occasion`, unless this gun has earned them today.
void payDailyAward(Game& game, const GunRecord& gun, AwardOccasion occasion);

}  // namespace kestan2
