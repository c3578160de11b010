#include "engine/scene.h"

namespace kestan2 {

void SceneManager::gotoScene(const SceneMaker& createScene, Millis time, const Action& onEntered) {
    layer_.scope().after(0ms, [=, this] {
        leave();
        end(current_);
        end(kept_);
        create(createScene);
        fadeIn(time, onEntered);
    });
}

void SceneManager::visitScene(const SceneMaker& createScene, Millis time) {
    layer_.scope().after(0ms, [=, this] {
        if (kept_.scene) return;
        leave();
        current_.view.hide();
        kept_ = std::exchange(current_, {});
        create(createScene);
        fadeIn(time, {});
    });
}

void SceneManager::returnToKept(Millis time) {
    layer_.scope().after(0ms, [=, this] {
        if (!kept_.scene) return;
        leave();
        end(current_);
        current_ = std::exchange(kept_, {});
        fadeIn(time, {});
    });
}

void SceneManager::shutDown() {
    layer_.scope().cancelAll();
    leave();
    end(current_);
    end(kept_);
}

// The view goes first, so that no step of it can run into a scene that is gone.
void SceneManager::end(Visit& visit) {
    visit.view.remove();
    visit = {};
}

void SceneManager::leave() {
    fade_.cancel();
    if (current_.scene) current_.scene->exitScene();
}

void SceneManager::create(const SceneMaker& createScene) {
    current_.view = layer_.addGroup();
    current_.scene = createScene(current_.view);
}

void SceneManager::fadeIn(Millis time, Action onEntered) {
    const auto enter = [this, onEntered = std::move(onEntered)] {
        if (current_.scene) current_.scene->enterScene();
        if (onEntered) onEntered();
    };
    fade_ = current_.view.show().setAlpha(0).to({.alpha = 1, .time = time, .onComplete = enter});
}

}  // namespace kestan2
