#include <gmock/gmock.h>
#include <png.h>

#include <sys/resource.h>

#include <fstream>

#include "platform/bitmap.h"
#include "platform/display.h"
#include "platform/draw_list.h"
#include "platform/file_picture.h"
#include "platform/sdl_graphics.h"
#include "platform/window.h"
#include "support/temporary_folder.h"

namespace kestan2 {
namespace {

namespace fs = std::filesystem;
using platform::Bitmap;
using platform::Pixel;

MATCHER_P3(Shows, red, green, blue, "") {
    *result_listener << +arg.red << ", " << +arg.green << ", " << +arg.blue;
    return std::abs(arg.red - red) <= 3 && std::abs(arg.green - green) <= 3 && std::abs(arg.blue - blue) <= 3;
}

struct Png {
    int width = 40;
    int height = 20;
    int dpi = 72;
    int left = 0;
    int top = 0;
    std::function<Color(int x, int y)> colorAt = [](int, int) { return colors::white; };
};

void write(const fs::path& file, const Png& image) {
    FILE* out = std::fopen(file.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, out);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, 0, 0, 0);
    png_set_pHYs(png, info, image.dpi * 10000 / 254, image.dpi * 10000 / 254, PNG_RESOLUTION_METER);
    png_set_oFFs(png, info, image.left, image.top, PNG_OFFSET_PIXEL);
    png_write_info(png, info);
    std::vector<Color> row(image.width);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) row[x] = image.colorAt(x, y);
        png_write_row(png, reinterpret_cast<png_bytep>(row.data()));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
}

// The largest difference in any channel of any pixel.
int largestDifference(const Bitmap& a, const Bitmap& b) {
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    int largest = 0;
    for (std::size_t index = 0; index < std::min(a.pixels.size(), b.pixels.size()); ++index) {
        const Pixel p = a.pixels[index], q = b.pixels[index];
        largest = std::max(
            {largest, std::abs(p.red - q.red), std::abs(p.green - q.green), std::abs(p.blue - q.blue)});
    }
    return largest;
}

class GraphicsTest : public testing::Test {
protected:
    void open(int width, int height) {
        window.emplace(WindowOptions{.width = width, .height = height, .offscreen = true});
    }
    void SetUp() override { open(800, 480); }
    Graphics& graphics() { return window->graphics(); }

    PictureRef pictureOf(const Png& image) {
        write(scratch / "picture.png", image);
        return graphics().picture(scratch / "picture.png");
    }

    void draw(const PictureRef& picture, Vec2 at, float scale = 1, Color tint = {},
              Blend blend = Blend::normal) {
        graphics().draw(*picture, {{{}, picture->size()}, {at, picture->size() * scale}, {}, tint, blend});
    }

    void flood(Color color) {
        graphics().fill(
            std::vector<Vertex>{{{-900, -900}, color}, {{4000, -900}, color}, {{-900, 4000}, color}});
    }

    Bitmap frame(const std::function<void()>& paint) {
        EXPECT_TRUE(window->saveFrame(scratch / "frame.png", paint));
        return platform::loadBitmap(scratch / "frame.png");
    }

    // Shows so many frames, in each of which what lies at `moverAt` has moved on.
    void playMoving(const std::function<void()>& paint, float& moverAt, int frames) {
        for (int count = 0; count < frames; ++count) {
            moverAt += 7;
            window->present(paint);
        }
    }

    // What the layers kept so far make of the frame is what drawing it anew gives.
    void expectAsDrawnAnew(const std::function<void()>& paint, const char* when) {
        const Bitmap kept = frame(paint);
        EXPECT_TRUE(window->saveFrame(scratch / "anew.png", paint, true));
        EXPECT_LE(largestDifference(kept, platform::loadBitmap(scratch / "anew.png")), 2) << when;
    }

    TemporaryFolder scratch;
    std::optional<Window> window;
};

TEST_F(GraphicsTest, MeasuresAPictureAndFindsItsInkInContentUnits) {
    const auto picture =
        pictureOf({.width = 80, .dpi = 144, .left = -10, .top = 7, .colorAt = [](int x, int) {
                       return colors::white.faded(x >= 60 ? 1 : 0.1f);
                   }});
    EXPECT_EQ(picture->size(), Vec2(40, 10));
    EXPECT_EQ(picture->origin(), Vec2(-5, 3.5));
    EXPECT_TRUE(picture->hasInk({{35, 5}, {0, 0}}));
    EXPECT_TRUE(picture->hasInk({{-1e20, -1e20}, {1e21, 1e21}}));
    EXPECT_FALSE(picture->hasInk({{0, 0}, {25, 10}}));
    EXPECT_FALSE(picture->hasInk({{45, 0}, {25, 10}}));
}

// A smoked window is ink, but the eye sees through it.
TEST_F(GraphicsTest, TellsWhatIsSolidFromAHaze) {
    const auto picture = pictureOf({.width = 80, .dpi = 144, .colorAt = [](int x, int) {
                                        return colors::white.faded(x >= 60 ? 0.6f : x >= 20 ? 0.3f : 0.1f);
                                    }});
    EXPECT_FALSE(picture->hasInk({{0, 0}, {9, 10}}));
    EXPECT_TRUE(picture->hasInk({{11, 0}, {18, 10}}));
    EXPECT_FALSE(picture->hasSolidInk({{0, 0}, {29, 10}}));
    EXPECT_TRUE(picture->hasSolidInk({{31, 5}, {0, 0}}));
}

TEST_F(GraphicsTest, KeepsARecentPictureUntilItsFileChanges) {
    const std::weak_ptr<const Picture> first = pictureOf({});
    EXPECT_EQ(graphics().picture(scratch / "picture.png"), first.lock());
    EXPECT_EQ(pictureOf({.width = 300})->size(), Vec2(300, 20));
}

TEST_F(GraphicsTest, ForgetsTheRecentPicturesThatNothingHoldsWhenAScreenHasBeenLeft) {
    const std::weak_ptr<const Picture> dropped = pictureOf({});
    write(scratch / "held.png", {});
    const PictureRef held = graphics().picture(scratch / "held.png");
    graphics().forgetUnshown();
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(graphics().picture(scratch / "held.png"), held);
}

TEST_F(GraphicsTest, TextureMemoryStaysBoundedAsPicturesComeAndGo) {
    for (int i = 0; i < 30; ++i) {
        const auto picture = pictureOf({.width = 512 + i, .height = 512});
        window->present([&] { draw(picture, {}); });
    }
    EXPECT_THAT(graphics().textureBytesInUse(),
                testing::AllOf(testing::Gt(1u << 20), testing::Le(16u << 20)));
}

// Noise does not pack, and a picture of it keeps its texture however long it goes unseen.
TEST_F(GraphicsTest, APictureUnseenForAWhileGivesBackItsTextureAndDrawsTheSameWhenItComesBack) {
    const auto smooth = pictureOf({.width = 400, .height = 300, .colorAt = [](int x, int y) {
                                       return Color{200, 80, 40}.faded(static_cast<float>(x + y) / 700);
                                   }});
    write(scratch / "noise.png", {.width = 200, .height = 200, .colorAt = [](int x, int y) {
                                      std::uint32_t hash = (x * 73856093u) ^ (y * 19349663u);
                                      hash = (hash ^ (hash >> 13)) * 0x5bd1e995u;
                                      hash ^= hash >> 15;
                                      return Color{static_cast<std::uint8_t>(hash),
                                                   static_cast<std::uint8_t>(hash >> 8),
                                                   static_cast<std::uint8_t>(hash >> 16), 255};
                                  }});
    const auto noise = graphics().picture(scratch / "noise.png");
    const auto paint = [&] {
        draw(smooth, {10, 20}, 1.3f);
        draw(noise, {500, 100});
    };
    const Bitmap first = frame(paint);
    const std::size_t both = graphics().textureBytesInUse();
    const std::size_t noiseBytes = 200 * 200 * sizeof(Pixel);

    // Some seconds of frames that show neither.
    for (int count = 0; count < 60 * (platform::FilePicture::unseenRests + 1); ++count)
        window->present([] {});
    EXPECT_EQ(graphics().textureBytesInUse(), noiseBytes);

    const Bitmap again = frame(paint);
    EXPECT_TRUE(
        std::ranges::equal(std::as_bytes(std::span(again.pixels)), std::as_bytes(std::span(first.pixels))));
    EXPECT_EQ(graphics().textureBytesInUse(), both);
}

TEST_F(GraphicsTest, DrawsAFrameOnlyWhenItDiffersFromTheLast) {
    PictureRef mark = pictureOf({});
    write(scratch / "twin.png", {});
    const PictureRef twin = graphics().picture(scratch / "twin.png");
    Vec2 at;
    Color tint;
    Blend blend = Blend::normal;
    std::optional<Rect> clip;
    const auto paint = [&] {
        graphics().clip(clip);
        if (mark) draw(mark, at, 1, tint, blend);
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"first frame", [] {}},
        {"place", [&] { at.x = 0.25f; }},
        {"tint", [&] { tint.alpha = 254; }},
        {"blend", [&] { blend = Blend::additive; }},
        {"clip",
         [&] {
             clip = Rect{{}, {10, 10}};
         }},
        {"picture", [&] { mark = twin; }},
        {"nothing left", [&] { mark.reset(); }}};
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_TRUE(window->present(paint)) << name;
        EXPECT_FALSE(window->present(paint)) << name;
    }
}

TEST_F(GraphicsTest, WhatAnOpaqueCoverHidesCannotMakeAFrameDiffer) {
    const PictureRef mark = pictureOf({});
    Vec2 at;
    Color cover = colors::black;
    std::optional<Rect> coverClip;
    const auto paint = [&] {
        draw(mark, at);
        graphics().clip(coverClip);
        flood(cover);
        graphics().clip(std::nullopt);
        draw(mark, {300, 300});
    };
    EXPECT_TRUE(window->present(paint));
    at.x = 10;
    EXPECT_FALSE(window->present(paint)) << "hidden under the cover";
    EXPECT_THAT(frame(paint).at(5, 5), Shows(0, 0, 0));

    const std::pair<const char*, std::function<void()>> seeThrough[] = {
        {"a cover that lets the light through", [&] { cover.alpha = 200; }},
        {"a cover that leaves a strip",
         [&] {
             coverClip = Rect{{0, 0}, {800, 470}};
         }},
    };
    for (const auto& [name, change] : seeThrough) {
        cover = colors::black;
        coverClip.reset();
        change();
        window->present(paint);
        at.x += 10;
        EXPECT_TRUE(window->present(paint)) << name;
    }
}

TEST_F(GraphicsTest, RefusesWhatIsNoWholePicture) {
    EXPECT_FALSE(pictureOf({.width = 8193, .height = 1}));
    write(scratch / "cut.png", {});
    ASSERT_TRUE(graphics().savePicture(scratch / "cut.jpg", screenArea, {280, 168}, [] {}));
    for (const char* name : {"cut.png", "cut.jpg"}) {
        fs::resize_file(scratch / name, fs::file_size(scratch / name) - 20);
    }
    std::ofstream(scratch / "text.png") << "<html>";
    for (const char* name : {"cut.png", "cut.jpg", "text.png", "missing.png", "."}) {
        EXPECT_FALSE(graphics().picture(scratch / name)) << name;
    }
}

TEST_F(GraphicsTest, APictureThatIsDamagedInsideDrawsNothing) {
    const auto file = scratch / "damaged.png";
    write(file, {});
    std::fstream(file, std::ios::in | std::ios::out).seekp(-30, std::ios::end) << "damaged";
    const auto picture = graphics().picture(file);
    ASSERT_TRUE(picture);
    EXPECT_THAT(frame([&] { draw(picture, {}); }).at(5, 5), Shows(0, 0, 0));
    EXPECT_FALSE(picture->hasInk(screenArea));
}

TEST_F(GraphicsTest, BlendsWithoutDarkFringes) {
    const auto half =
        pictureOf({.colorAt = [](int x, int) { return x < 20 ? colors::white : colors::clear; }});
    const Bitmap onWhite = frame([&] {
        flood(colors::white);
        draw(half, {}, 10);
    });
    for (int x = 190; x < 210; ++x) EXPECT_THAT(onWhite.at(x, 50), Shows(255, 255, 255));

    const Bitmap onGrey = frame([&] {
        flood({100, 100, 100});
        draw(half, {0, 0}, 1, {200, 0, 0, 128});
        draw(half, {0, 50}, 1, {200, 0, 0, 128}, Blend::additive);
    });
    EXPECT_THAT(onGrey.at(5, 5), Shows(150, 50, 50));
    EXPECT_THAT(onGrey.at(5, 55), Shows(200, 100, 100));
}

// Laid texel for pixel, a picture is drawn with the nearest texel, which is what filtering gives there;
// between pixels it is filtered still, even when the same picture is laid texel for pixel later in the frame.
TEST_F(GraphicsTest, APictureIsFilteredOnlyWhereItLiesBetweenPixels) {
    const auto checks = pictureOf({.width = 64, .height = 32, .colorAt = [](int x, int y) {
                                       return (x + y) % 2 == 0 ? colors::white : colors::black;
                                   }});
    const Bitmap shown = frame([&] {
        draw(checks, {10.5f, 60});
        draw(checks, {10, 10});
    });
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            const int expected = (x + y) % 2 == 0 ? 255 : 0;
            ASSERT_THAT(shown.at(10 + x, 10 + y), Shows(expected, expected, expected)) << x << ", " << y;
        }
    }
    EXPECT_THAT(shown.at(30, 75), Shows(128, 128, 128));
}

TEST_F(GraphicsTest, LetterboxesAndClipsAtAnyScale) {
    open(1200, 800);
    const Bitmap shown = frame([&] {
        graphics().clip(Rect{{-50, -50}, {2000, 2000}});
        flood(colors::white);
        graphics().clip(Rect{{100, 100}, {100, 100}});
        flood(colors::red);
        graphics().clip(Rect{{900, 0}, {10, 10}});
        flood(colors::teal);
    });
    for (const int y : {39, 760}) EXPECT_THAT(shown.at(600, y), Shows(0, 0, 0));
    for (const int y : {40, 189, 340, 759}) EXPECT_THAT(shown.at(150, y), Shows(255, 255, 255));
    for (const int y : {190, 339}) EXPECT_THAT(shown.at(150, y), Shows(255, 0, 0));
}

TEST_F(GraphicsTest, ABackdropIsHalvedUntilItIsShownLarge) {
    const auto stripes = pictureOf({.width = 1600, .height = 960, .dpi = 144, .colorAt = [](int x, int) {
                                        return x % 2 == 0 ? colors::white : colors::black;
                                    }});
    EXPECT_THAT(frame([&] { draw(stripes, {}); }).at(10, 10), Shows(128, 128, 128));
    EXPECT_EQ(graphics().textureBytesInUse(), 800u * 480 * 4);
    EXPECT_THAT(frame([&] { draw(stripes, {}, 2); }).at(10, 10), Shows(255, 255, 255));
}

TEST_F(GraphicsTest, MeasuresLettering) {
    const auto sizeOf = [&](const std::string& text) {
        return graphics().lettering(text, 100, false)->size();
    };
    EXPECT_NEAR(sizeOf("00").x, 111.2, 0.1);
    EXPECT_NEAR(sizeOf("0銃★").x, 255.6, 0.1);
    EXPECT_NEAR(sizeOf("0\n00").y, 230, 0.1);
    EXPECT_EQ(sizeOf("0\n00").x, sizeOf("00").x);
    EXPECT_EQ(sizeOf(""), Vec2(0, sizeOf("0").y));
    EXPECT_EQ(sizeOf("\xff\xe9Z\xe9\x8a"), sizeOf("??Z?"));
    EXPECT_GT(graphics().lettering("bold", 100, true)->size().x, sizeOf("bold").x);
}

TEST_F(GraphicsTest, LetteringIsSharpBetweenPixelsAndAtAnyScale) {
    const auto text = graphics().lettering("Fire 射撃", 20, true);
    const auto samePixels = [](const Bitmap& a, const Bitmap& b) {
        int lit = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 300; ++x) {
                if (a.at(x, y).red != b.at(x, y).red) return false;
                lit += a.at(x, y).red == 255;
            }
        }
        return lit > 500;
    };
    const Bitmap large = frame([&] { draw(graphics().lettering("Fire 射撃", 40, true), {20, 20}); });
    EXPECT_TRUE(samePixels(large, frame([&] { draw(text, {20.3, 19.6}, 2); })));
    open(1600, 960);
    EXPECT_TRUE(samePixels(large, frame([&] {
                               draw(graphics().lettering("Fire 射撃", 20, true), {10.2, 10});
                           })));
}

TEST_F(GraphicsTest, SavesARegionAsASmallJpeg) {
    const auto mark = pictureOf({});
    const auto paint = [&] { draw(mark, {400, 240}, 5, colors::red); };
    ASSERT_TRUE(graphics().savePicture(scratch / "thumb.jpg", {{400, 240}, {400, 240}}, {280, 168}, paint));
    EXPECT_EQ(graphics().picture(scratch / "thumb.jpg")->size(), Vec2(280, 168));
    const Bitmap saved = platform::loadBitmap(scratch / "thumb.jpg");
    EXPECT_THAT(saved.at(120, 50), Shows(255, 0, 0));
    EXPECT_THAT(saved.at(170, 100), Shows(0, 0, 0));
    EXPECT_FALSE(graphics().savePicture(scratch / "nowhere/thumb.jpg", screenArea, {280, 168}, paint));
}

TEST_F(GraphicsTest, WindowsLiveSideBySideAndPicturesOutliveThem) {
    const auto mark = pictureOf({});
    const auto paint = [&] { draw(mark, {}); };
    window->present(paint);
    PictureRef survivor;
    {
        Window other({.offscreen = true});
        survivor = other.graphics().lettering("a", 20, false);
        other.present([&] { other.graphics().draw(*survivor, {{{}, {9, 9}}, {{}, {9, 9}}}); });
        EXPECT_THAT(frame(paint).at(5, 5), Shows(255, 255, 255));
    }
    survivor.reset();
    EXPECT_THAT(frame(paint).at(5, 5), Shows(255, 255, 255));
}

TEST_F(GraphicsTest, KeptLayersDrawWhatADrawingAnewWould) {
    const auto soft = pictureOf({.width = 300, .height = 200, .colorAt = [](int x, int y) {
                                     return Color{200, 80, 40}.faded(static_cast<float>(x * y) / (300 * 200));
                                 }});
    write(scratch / "ring.png",
          {.width = 400, .height = 400, .colorAt = [](int x, int y) {
               const int r = (x - 200) * (x - 200) + (y - 200) * (y - 200);
               return r > 150 * 150 && r < 190 * 190 ? Color{20, 200, 90, 160} : colors::clear;
           }});
    const auto ring = graphics().picture(scratch / "ring.png");
    float moverAt = 0, ringAlpha = 255;
    Vec2 softAt{100, 100};
    bool ringUnder = false;
    Blend ringBlend = Blend::normal;
    std::optional<Rect> clip;
    const auto paint = [&] {
        flood({60, 60, 70});
        if (ringUnder) draw(ring, {150, 40}, 1, colors::white.faded(ringAlpha / 255), ringBlend);
        draw(soft, softAt, 1.5f);
        draw(soft, {450, 250});
        // What moves lies between what stands still.
        draw(soft, {moverAt, 200}, 0.5f, {255, 255, 255, 180});
        graphics().clip(clip);
        if (!ringUnder) draw(ring, {150, 40}, 1, colors::white.faded(ringAlpha / 255), ringBlend);
        draw(soft, {300, 150}, 1, {90, 90, 255, 200});
        graphics().clip(std::nullopt);
    };
    const auto play = [&](int frames) { playMoving(paint, moverAt, frames); };
    const auto compare = [&](const char* name) { expectAsDrawnAnew(paint, name); };

    const std::size_t pictures = graphics().textureBytesInUse();
    play(6);
    EXPECT_GT(graphics().textureBytesInUse(), pictures) << "no layer is kept";
    compare("kept");
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"alpha", [&] { ringAlpha = 120; }},
        {"place", [&] { softAt.x += 40; }},
        {"blend", [&] { ringBlend = Blend::additive; }},
        {"clip",
         [&] {
             clip = Rect{{0, 0}, {500, 300}};
         }},
        {"order", [&] { ringUnder = true; }},
    };
    for (const auto& [name, change] : changes) {
        change();
        play(1);
        compare(name);
        play(6);
        compare(name);
    }
}

// A layer kept over black holds black wherever its pictures leave the output clear, so it may not be laid
// over a fill that comes in beneath them.
TEST_F(GraphicsTest, ALayerKeptOverBlackIsNotLaidOverWhatComesBeneathIt) {
    const auto soft = pictureOf({.width = 300, .height = 200, .colorAt = [](int x, int y) {
                                     return Color{200, 80, 40}.faded(static_cast<float>(x * y) / (300 * 200));
                                 }});
    bool filled = false;
    float moverAt = 0;
    const auto paint = [&] {
        if (filled) flood({60, 60, 70});
        draw(soft, {100, 100}, 1.5f);
        draw(soft, {160, 130}, 1.5f);
        draw(soft, {moverAt, 400}, 0.2f);
    };
    playMoving(paint, moverAt, 6);
    filled = true;
    playMoving(paint, moverAt, 1);
    expectAsDrawnAnew(paint, "as the fill comes in");
    playMoving(paint, moverAt, 6);
    expectAsDrawnAnew(paint, "once it has stood");
}

// A layer keeps the pixels of what it showed, not the textures: a picture that nothing holds any longer
// takes its texture along at once, while what moves still makes every frame differ.
TEST_F(GraphicsTest, AKeptLayerHoldsNoTextureOfItsOwnPictures) {
    // Too large for the pictures kept for their next use.
    auto large = pictureOf({.width = 1400, .height = 1300, .colorAt = [](int x, int y) {
                                return Color{90, 120, 200}.faded(static_cast<float>(x + y) / 2700);
                            }});
    write(scratch / "mover.png", {.width = 20, .height = 20});
    const auto mover = graphics().picture(scratch / "mover.png");
    float moverAt = 0;
    const auto play = [&](int frames) {
        for (int count = 0; count < frames; ++count) {
            moverAt += 7;
            window->present([&] {
                if (large) draw(large, {-100, -100});
                // With it, so that a layer spares the drawing of one.
                draw(mover, {300, 200}, 20);
                draw(mover, {moverAt, 420});
            });
        }
    };
    play(6);
    const std::size_t withLayer = graphics().textureBytesInUse();
    large.reset();
    play(3);
    EXPECT_LE(graphics().textureBytesInUse() + 1400 * 1300 * sizeof(Pixel), withLayer);
}

// What a frame costs the software rasteriser goes by the pixels that it draws, which a kept layer turns into
// those of its box.
TEST_F(GraphicsTest, CountsThePixelsThatAFrameDraws) {
    write(scratch / "still.png", {.width = 200, .height = 100, .colorAt = [](int, int) {
                                      return Color{90, 200, 40, 128};
                                  }});
    write(scratch / "mover.png",
          {.width = 100, .height = 50, .colorAt = [](int, int) { return colors::white; }});
    const auto still = graphics().picture(scratch / "still.png");
    const auto mover = graphics().picture(scratch / "mover.png");
    float moverAt = 0;
    const auto paint = [&] {
        flood({60, 60, 70});
        draw(still, {100, 100});
        draw(still, {150, 120});
        draw(mover, {moverAt, 300});
        // Beyond the window's edge a picture draws nothing.
        draw(mover, {790, 0});
        // Nor does one outside its clip.
        graphics().clip(Rect{{0, 0}, {400, 480}});
        draw(mover, {500, 100});
        graphics().clip(std::nullopt);
    };
    const auto pixels = [&] {
        return dynamic_cast<platform::SdlGraphics&>(graphics()).display().pixelsDrawn();
    };
    EXPECT_TRUE(window->present(paint));
    EXPECT_DOUBLE_EQ(pixels(), 800 * 480 + 2 * 200 * 100 + 100 * 50 + 10 * 50);
    // The frame that makes the layer draws its pictures into it too.
    std::vector<double> counts;
    for (int frame = 0; frame < 6; ++frame) {
        moverAt += 7;
        window->present(paint);
        counts.push_back(pixels());
    }
    const double moving = 100 * 50 + 10 * 50, standing = 800 * 480 + 2 * 200 * 100;
    EXPECT_THAT(counts, testing::Contains(standing + 800 * 480 + moving));
    EXPECT_DOUBLE_EQ(counts.back(), 800 * 480 + moving) << "the still pictures are not kept";
}

// A frame's work frees blocks that the next one takes again. Were the heap handed back to the system each
// time, every frame would take its pages anew.
// A counter that changes within a kept layer is drawn into it where it changed. A larger change costs the
// pictures on either side of it no drawing piece by piece while they settle anew.
TEST_F(GraphicsTest, WhatStandsAroundAChangeInAKeptLayerIsKeptAgainAtOnce) {
    const auto plain = [&](const char* name, int width, int height, Color color) {
        write(scratch / name,
              {.width = width, .height = height, .colorAt = [color](int, int) { return color; }});
        return graphics().picture(scratch / name);
    };
    const auto small = plain("small.png", 200, 100, {90, 200, 40, 128});
    const auto large = plain("large.png", 300, 200, {40, 90, 200, 160});
    const auto stripes = [&](const char* name, int width, int height) {
        write(scratch / name, {.width = width, .height = height, .colorAt = [](int, int y) {
                                   return y % 2 ? Color{250, 250, 250} : Color{20, 20, 200, 200};
                               }});
        return graphics().picture(scratch / name);
    };
    const auto striped = stripes("striped.png", 300, 200);
    PictureRef counter = plain("one.png", 100, 50, {250, 250, 250, 255});
    const auto two = plain("two.png", 100, 50, {250, 20, 20, 255});
    const auto board = plain("board.png", 400, 300, {20, 250, 20, 255});
    Vec2 counterAt{400, 300};
    const auto mark = stripes("mark.png", 10, 10);
    float markAt = 0;
    const auto paint = [&] {
        flood({60, 60, 70});
        draw(small, {100, 100});
        draw(small, {150, 120});
        draw(counter, counterAt);
        draw(large, {450, 50});
        // The edges of these two and the borders between their rows run through the centres of pixels,
        // where what the rasteriser and the filter give goes by the order in which the output's rows run.
        draw(striped, {460, 60.5f});
        draw(mark, {markAt, 400.5f});
    };
    auto& display = dynamic_cast<platform::SdlGraphics&>(graphics()).display();
    const auto pixels = [&] { return display.pixelsDrawn(); };
    display.readBack(true);
    const auto play = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            markAt += 3;
            window->present(paint);
        }
    };
    // What the window was given to show, and what a capture gives, is what drawing anew gives.
    const auto compare = [&](const char* name) {
        EXPECT_TRUE(window->saveFrame(scratch / "anew.png", paint, true));
        const Bitmap anew = platform::loadBitmap(scratch / "anew.png");
        EXPECT_LE(largestDifference(display.readFrame(), anew), 2) << name << " on the window";
        EXPECT_LE(largestDifference(frame(paint), anew), 2) << name;
    };
    play(40);
    EXPECT_DOUBLE_EQ(pixels(), 800 * 480 + 10 * 10) << "the screen is not kept whole";
    counter = two;
    play(1);
    compare("mended");
    play(1);
    EXPECT_DOUBLE_EQ(pixels(), 800 * 480 + 10 * 10) << "the layer is not mended";
    counter = board;
    counterAt = {300, 150};
    play(2);
    EXPECT_DOUBLE_EQ(pixels(), 800 * 480 + 400 * 300 + 310 * 211 + 10 * 10);
    compare("kept again");
}

TEST_F(GraphicsTest, TheHeapKeepsWhatAFrameFreesForTheNext) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer has a heap of its own";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer has a heap of its own";
#endif
#endif
    window->present([] {});
    const auto frameOfWork = [] {
        std::vector<std::unique_ptr<char[]>> blocks;
        for (int count = 0; count < 400; ++count) {
            blocks.push_back(std::make_unique<char[]>(8000));
            std::fill_n(blocks.back().get(), 8000, static_cast<char>(count));
        }
    };
    const auto faults = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt;
    };
    frameOfWork();
    const long before = faults();
    for (int frame = 0; frame < 50; ++frame) frameOfWork();
    EXPECT_LT(faults() - before, 100);
}

}  // namespace
}  // namespace kestan2

namespace kestan2 {
namespace {

// A tile is clear when no pixel that shows lies in it or within a pixel of it, on every side, at the edges of
// the bitmap too.
TEST(ClearTiles, ATileIsClearOnlyWhenNothingShowsWithinAPixelOfIt) {
    using platform::ClearTiles;
    constexpr int side = ClearTiles::side;
    struct Case {
        int width, height, x, y;
        Pixel pixel;
    };
    const Pixel added{.blue = 9};
    for (const auto& [width, height, x, y, pixel] :
         {Case{side, side, 0, 0, {.alpha = 1}}, Case{2 * side, side, side - 1, 3, {.alpha = 255}},
          Case{2 * side, side, side, 3, added},
          Case{3 * side + 5, 2 * side + 1, 3 * side + 4, 2 * side, added},
          Case{2 * side + 1, 2 * side + 1, side - 1, side, {.alpha = 40}},
          Case{3 * side, 3 * side, 2 * side - 2, side + 1, {.alpha = 2}}, Case{1, 1, 0, 0, {.red = 1}}}) {
        Bitmap bitmap(width, height);
        bitmap.at(x, y) = pixel;
        const ClearTiles tiles(bitmap);
        ASSERT_EQ(tiles.columns(), (width + side - 1) / side);
        ASSERT_EQ(tiles.rows(), (height + side - 1) / side);
        const auto near = [](int at, int tile) { return at >= tile * side - 1 && at <= tile * side + side; };
        bool anyClear = false;
        for (int row = 0; row < tiles.rows(); ++row) {
            for (int column = 0; column < tiles.columns(); ++column) {
                EXPECT_EQ(tiles.clear(column, row), !(near(x, column) && near(y, row)))
                    << width << "x" << height << " inked at " << x << "," << y << ": tile " << column << ","
                    << row;
                anyClear |= tiles.clear(column, row);
            }
        }
        EXPECT_EQ(tiles.any(), anyClear);
    }
    const ClearTiles blank(Bitmap(2 * side, side));
    EXPECT_TRUE(blank.any() && blank.clear(0, 0) && blank.clear(1, 0));
}

// One pixel short of solid anywhere, in the first block of pixels, the last whole one or what is left over.
TEST(Bitmap, IsOpaqueOnlyWhenEveryPixelIsSolid) {
    for (const auto& [width, height] :
         {std::pair{1, 1}, std::pair{256, 1}, std::pair{300, 2}, std::pair{17, 31}}) {
        Bitmap bitmap(width, height);
        std::ranges::fill(bitmap.pixels, Pixel{.red = 255, .alpha = 255});
        EXPECT_TRUE(bitmap.isOpaque()) << width << "x" << height;
        const int count = width * height;
        for (const int at : {0, count / 2, count - 1}) {
            Bitmap holed = bitmap;
            holed.pixels[static_cast<std::size_t>(at)].alpha = 254;
            EXPECT_FALSE(holed.isOpaque()) << width << "x" << height << " at " << at;
        }
    }
    EXPECT_TRUE(Bitmap().isOpaque());
}

// A frame whose first shape hides all of the output is not cleared first, so that shape must colour every
// pixel, the last row and column too.
TEST(DrawList, TheFirstShapeCoversTheOutputOnlyWhenItColoursEveryPixelWithoutBlending) {
    using platform::DrawList;
    struct Shape {
        std::vector<SDL_FPoint> corners;
        SDL_BlendMode blend;
        SDL_Rect clip;
        bool covers;
    };
    const SDL_Rect whole{0, 0, 800, 480};
    const auto rectangle = [](float left, float top, float right, float bottom) {
        return std::vector<SDL_FPoint>{{left, top}, {right, top},    {right, bottom},
                                       {left, top}, {right, bottom}, {left, bottom}};
    };
    for (const auto& [corners, blend, clip, covers] :
         {Shape{rectangle(-10, -10, 810, 490), SDL_BLENDMODE_NONE, whole, true},
          Shape{rectangle(0, 0, 800, 480), SDL_BLENDMODE_NONE, whole, true},
          Shape{{{-900, -900}, {4000, -900}, {-900, 4000}}, SDL_BLENDMODE_NONE, whole, true},
          Shape{rectangle(0, 0, 799.6f, 480), SDL_BLENDMODE_NONE, whole, false},
          Shape{rectangle(0, 0.4f, 800, 480), SDL_BLENDMODE_NONE, whole, false},
          Shape{rectangle(0, 0, 800, 480), SDL_BLENDMODE_BLEND, whole, false},
          Shape{rectangle(0, 0, 800, 480), SDL_BLENDMODE_NONE, {0, 0, 800, 479}, false}}) {
        DrawList list;
        list.reset({800, 480});
        list.clip(clip);
        std::vector<SDL_Vertex> triangles;
        for (const SDL_FPoint& at : corners) triangles.push_back({at, {20, 20, 20, 255}, {0, 0}});
        list.add({.blend = blend}, triangles);
        EXPECT_EQ(list.coveredFirst(), covers)
            << corners.size() << " corners to " << corners[2].x << "," << corners[2].y << ", blend " << blend;
    }
}

TEST(WindowSize, FillsMostOfALargerScreenAtTheContentsProportions) {
    const Vec2 content{800, 480};
    struct Case {
        Vec2 usable, opened;
    };
    for (const auto& [usable, opened] :
         {Case{{1920, 1040}, {1473, 884}}, Case{{1280, 800}, {1088, 653}}, Case{{3840, 1000}, {1417, 850}},
          Case{{800, 480}, content}, Case{{640, 400}, content}}) {
        EXPECT_EQ(platform::fittedWindowSize(content, usable), opened) << usable.x << "x" << usable.y;
    }
}

TEST(WindowSize, ShrinksAWindowLargerThanTheScreenToSitOnItAtItsProportions) {
    struct Case {
        Vec2 given, usable, shrunk;
    };
    for (const auto& [given, usable, shrunk] :
         {Case{{1600, 1000}, {1024, 768}, {870, 544}}, Case{{800, 2000}, {1920, 1040}, {354, 884}},
          Case{{1024, 768}, {1024, 768}, {1024, 768}}, Case{{800, 480}, {1920, 1040}, {800, 480}}}) {
        EXPECT_EQ(platform::shrunkWindowSize(given, usable), shrunk) << given.x << "x" << given.y;
    }
}

}  // namespace
}  // namespace kestan2
