#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene.h"

namespace kestan2 {

struct Game;

// The screens. `main` is the time before the title, the download screen included.
enum class Page { main, top, secret, gunlist, gunmain, shop, shop_detail, gacha, screen_name, range };

// The nickname entry takes no more characters than this, and a player's card shows no more.
inline constexpr std::size_t longestNickname = 15;

struct SceneParams {
    // Where the menu bar's return icon leads.
    std::optional<Page> page;
    std::string gun_id;
    // The page of a paged list, from 1.
    std::optional<int> now_page;
    std::string item_id;
    std::optional<int> gunlist_now_page;
};

// The scene manager's own transition, which runs under the black of a move.
enum class Effect { none, fade, crossFade };

struct SceneOptions {
    Effect effect = Effect::none;
    SceneParams params;
};

enum class Caption { hidden, shown };

using SceneFactory = std::function<std::unique_ptr<Scene>(Game&, Page, Node view, const SceneParams&)>;

// The way from screen to screen, and the odds and ends that every screen needs.
class Utils {
public:
    Utils(Game& game, SceneFactory createScene);

    // Fades to black, changes the scene, and fades in. A move asked for during another is dropped.
    void moveScene(Page page, SceneOptions options = {}, Caption caption = Caption::hidden);
    bool isMoveScene() const { return isMoveScene_; }

    // Changes the scene at once, with no black between.
    void showScene(Page page);
    // Shows a scene in front of the present one, which `returnFromVisit` brings back as it was.
    void visitScene(Page page);
    void returnFromVisit();

    // Where the picture of the player's own gun, with its fitted parts, is saved, and its name there.
    std::filesystem::path savedThumbnail(std::string_view gunId) const;
    static std::string savedThumbnailName(std::string_view gunId);
    static std::string stockThumbnail(std::string_view gunId);
    // The saved picture when it can be read, else the stock one.
    std::string thumbnail(std::string_view gunId) const;

    // May take up to two seconds when a probe host is set.
    bool isConnect() const;

private:
    SceneMaker maker(Page page, SceneParams params);
    void startScene();

    Game& game_;
    SceneFactory createScene_;
    Node fadeBlackImage_;
    Node fadeBlackImageStr_;
    Step fade_;
    bool isMoveScene_ = false;
};

}  // namespace kestan2
