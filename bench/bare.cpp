// The yardstick: the plainest SDL program that opens a window or, given the assets, goes on to draw the gun
// screen's backdrop and 25 of a rifle's images at their size in the game, 60 times a second.

#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "bench/gauges.h"

namespace kestan2::bench {
namespace {

constexpr int width = 800;
constexpr int height = 480;
constexpr int warmUpFrames = 30;
constexpr int timedFrames = 300;

// Its shadow and the beam of its light, which are far larger than any part, are left out.
// clang-format off
constexpr const char* partNames[25] = {
    "barrel", "barrel_long", "deltaring", "frontsight", "gl", "gl_ammo", "gl_ammo_none", "gl_barrel", "gl_barret",
    "gl_trigger", "grip", "handguard", "magazine", "magazine_ammo", "magazinecatch", "module_upper_a",
    "reciever_lower", "reciever_upper", "safety", "slide", "slidestop", "stock", "stock_on", "stockpipe", "trigger"};
// clang-format on

struct Sprite {
    SDL_Texture* texture;
    SDL_Rect place;
};

template <class T>
T* checked(T* made) {
    if (!made) throw std::runtime_error(SDL_GetError());
    return made;
}

std::vector<Sprite> loadSprites(SDL_Renderer* renderer, const std::filesystem::path& assets) {
    const auto load = [&](const std::string& file) {
        Sprite sprite{checked(IMG_LoadTexture(renderer, (assets / file).c_str()))};
        SDL_QueryTexture(sprite.texture, nullptr, nullptr, &sprite.place.w, &sprite.place.h);
        return sprite;
    };
    std::vector<Sprite> sprites{load("shared/images/background.jpg")};
    for (const std::string name : partNames) {
        Sprite sprite = load("guns_images/m4a1/" + name + ".png");
        const int index = static_cast<int>(sprites.size());
        // The parts are baked at two pixels to the unit.
        sprite.place = {index % 5 * 110, index / 5 * 60, sprite.place.w / 2, sprite.place.h / 2};
        sprites.push_back(sprite);
    }
    return sprites;
}

void runFrames(SDL_Renderer* renderer, const std::vector<Sprite>& sprites, int count) {
    auto due = std::chrono::steady_clock::now();
    for (int frame = 0; frame < count; ++frame) {
        SDL_PumpEvents();
        SDL_RenderClear(renderer);
        for (const Sprite& sprite : sprites) SDL_RenderCopy(renderer, sprite.texture, nullptr, &sprite.place);
        SDL_RenderPresent(renderer);
        std::this_thread::sleep_until(due += std::chrono::nanoseconds(1'000'000'000 / 60));
    }
}

void run(const char* assets) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = checked(SDL_CreateWindow("Bare SDL", 0, 0, width, height, SDL_WINDOW_OPENGL));
    SDL_Renderer* renderer = checked(SDL_CreateRenderer(window, -1, 0));
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    report("firstFrameAt", wallTime());
    if (!assets) return;

    const std::vector<Sprite> sprites = loadSprites(renderer, assets);
    double pixels = 0;
    const SDL_Rect screen{0, 0, width, height};
    for (const Sprite& sprite : sprites) {
        SDL_Rect shown{};
        if (SDL_IntersectRect(&sprite.place, &screen, &shown))
            pixels += static_cast<double>(shown.w) * shown.h;
    }
    report("screens", pixels / (width * height));
    runFrames(renderer, sprites, warmUpFrames);
    const CpuGauge cpu;
    runFrames(renderer, sprites, timedFrames);
    report("cpu", cpu.percent());
    report("memory", residentMegabytes());
}

}  // namespace
}  // namespace kestan2::bench

int main(int, char** argv) {
    try {
        kestan2::bench::run(argv[1]);
        SDL_Quit();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestan2-bench-bare: %s\n", error.what());
        return 1;
    }
}
