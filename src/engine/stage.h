#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"

namespace kestan2 {

// Turns the name of an asset into the file that holds it.
using AssetLocator = std::function<std::filesystem::path(std::string_view)>;

// The root of the display tree. It draws the tree and routes the input to it.
class Stage {
public:
    Stage(Clock& clock, Graphics& graphics, AssetLocator locate);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Its scope lasts as long as the app.
    Node root() const;
    Clock& clock() const { return clock_; }
    Graphics& graphics() const { return graphics_; }

    // Null, and one line on the console, when it is missing. Holding the result keeps the picture loaded, and
    // while anything holds it, it is handed out again without looking for its file.
    PictureRef picture(std::string_view path);
    const std::set<std::string, std::less<>>& missingPictures() const { return missing_; }

    // A touch that begins goes to the listeners under it, from the top down, until one keeps it.
    void touch(Touch touch);
    void cancelTouches();
    void wheel(const Wheel& wheel);
    // The listeners that a touch at `point` would be offered to, in order.
    std::vector<Node> listenersAt(Vec2 point) const;
    // The same among the children of `group`, for a point of its own space, wherever it stands, whether it
    // shows, and whatever lies over it.
    std::vector<Node> listenersWithin(const Node& group, Vec2 local) const;

    Signal<KeyPress> keys;
    Signal<Typed> typed;

    void draw() const;
    // Saves `region` of the space that `node` stands in, with only that node drawn.
    bool savePicture(const Node& node, const Rect& region, Vec2 pixels,
                     const std::filesystem::path& file) const;

    // Destroys what has been removed. Until then a listener may go on using what its own node owned.
    void endFrame();
    // Removes everything.
    void clear();

private:
    friend class Node;

    static std::vector<Node> hearing(const std::vector<NodeData*>& listeners);

    struct Finger {
        Node focus;
        Vec2 start;
        Vec2 last;
    };

    Clock& clock_;
    Graphics& graphics_;
    AssetLocator locate_;
    std::set<std::string, std::less<>> missing_;
    std::map<std::string, std::weak_ptr<const Picture>, std::less<>> held_;
    std::size_t tidyHeldAt_ = 64;
    std::map<int, Finger> fingers_;
    std::vector<std::shared_ptr<void>> removed_;
    std::shared_ptr<NodeData> root_;
};

}  // namespace kestan2
