#pragma once

#include <string>

#include "menu/menu.h"

// What the gun list, the shop and their like have in common.
namespace kestan2 {

// A black ground over the whole screen.
Node addBackground(const Node& view);

struct Header {
    std::string title;
    std::string image = "shared/images/header.png";
    SceneParams returnTo;
};

// The bar across the top, with the title and the menu.
MenuBar addHeader(Game& game, const Node& view, Header header);

// The thin line under an entry of a list.
void addDivider(const Node& parent, Vec2 centre);

// Makes an action that dims the tapped `entry` and then runs `open`, which moves to another screen.
Action opening(const Node& entry, Action open);

}  // namespace kestan2
