#pragma once

#include <functional>
#include <memory>

#include "engine/node.h"

namespace kestan2 {

// One screen. Its constructor builds it into a view, whose scope owns its steps; both end with the visit.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual ~Scene() = default;

    // The transition to the scene has ended.
    virtual void enterScene() {}
    // The scene is being left, or the app is ending: the moment to save.
    virtual void exitScene() {}
};

using SceneMaker = std::function<std::unique_ptr<Scene>(Node view)>;

// Keeps one scene on screen. Every change waits for the next turn of the clock, so a scene may ask for one
// from its own listeners.
class SceneManager {
public:
    explicit SceneManager(Node layer) : layer_(std::move(layer)) {}
    ~SceneManager() { shutDown(); }

    // Ends the present scene, then makes the next and fades it in over `time`.
    void gotoScene(const SceneMaker& createScene, Millis time, const Action& onEntered = {});
    // The same, but the present scene is only left and hidden, for `returnToKept`.
    void visitScene(const SceneMaker& createScene, Millis time);
    void returnToKept(Millis time);
    // Leaves and ends every scene.
    void shutDown();

    Scene* current() const { return current_.scene.get(); }

private:
    struct Visit {
        Node view;
        std::unique_ptr<Scene> scene;
    };

    static void end(Visit& visit);
    void leave();
    void create(const SceneMaker& createScene);
    void fadeIn(Millis time, Action onEntered);

    Node layer_;
    Visit current_;
    Visit kept_;
    Step fade_;
};

}  // namespace kestan2
