#pragma once

#include <functional>
#include <string>
#include <vector>

#include "catalogue/items.h"
#include "catalogue/lottery.h"

namespace kestan2 {

struct Game;

int balance(const Game& game, Currency currency);

enum class Payment { made, pointsShort, notStored };

// One exchange of points for items. The price and all that it buys are stored together or not at all, and
// only then is the server told.
class Checkout {
public:
    explicit Checkout(Game& game);

    // Takes `price` from the balance as it stands now. `deliver` writes whatever is bought.
    [[nodiscard]] Payment pay(Currency currency, int price, const std::function<void()>& deliver);
    // For `deliver`: records an item, or those members of a set that are not owned yet.
    void grant(const ItemRecord& item);

private:
    void tellServer(Currency currency);

    Game& game_;
    std::string date_;
    std::vector<const ItemRecord*> granted_;
};

// What to tell the player of a payment that the store could not keep.
inline const Localised notStoredText{"The purchase could not be saved. No points were spent.",
                                     "購入を保存できませんでした。ポイントは消費されていません"};

}  // namespace kestan2
