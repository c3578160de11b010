#pragma once

#include <functional>
#include <string>

namespace kestan2 {

struct Game;

// The one way to award play points: adds them to the balance, tells the server and shows `text` in a popup.
// `record` writes whatever else belongs to the award, in the same transaction. When the store fails, nothing
// is awarded or shown and the result is false.
bool pointGetEvent(Game& game, const std::string& text, int points, const std::function<void()>& record = {});

// The two halves of `pointGetEvent`, for an award that is stored together with what earns it and shown later.
[[nodiscard]] bool storePlayPoints(Game& game, int points, const std::function<void()>& record = {});
void announcePlayPoints(Game& game, const std::string& text);

}  // namespace kestan2
