#include "ui/particle_presets.h"

namespace kestan2::Globals {
namespace {

constexpr std::string_view smokeImage = "shared/images/smoke.png";
constexpr std::string_view thickSmokeImage = "shared/images/smoke3.png";
constexpr Color powderSmoke{214, 220, 222};

// A burst of these adds up to one ragged flame with a white heart, which is gone within three frames.
constexpr ParticleType flame(std::string_view image, Vec2 size, float alpha = 0.55f) {
    return {.image = image,
            .looks = 4,
            .size = size,
            .anchor = {0.5, 0.92},
            .blend = Blend::additive,
            .aligned = true,
            .velocity = 0.8f * size.y,
            .velocityVariation = 0.7f,
            .directionVariation = 7,
            .emissionRadius = 3,
            .scale = 0.85f,
            .scaleVariation = 0.25f,
            .scaleChange = 5,
            .alpha = alpha,
            .fadeOutSpeed = -26 * alpha,
            .fadeOutDelay = 20ms,
            .lifeTime = 60ms};
}

constexpr std::string_view plumeImage = "shared/images/fire.png";
constexpr std::string_view starImage = "shared/images/fire2.png";

struct Puff {
    float velocity;
    float scale;
    float alpha;
    Millis lasts;
    std::size_t limit;
    float fan = 15;
    float weight = -4;
    Color tint = powderSmoke;
};

// Smoke that is blown out, stops in the air, and swells and thins as it rises.
constexpr ParticleType smoke(const Puff& puff) {
    return {.image = smokeImage,
            .tint = puff.tint,
            .velocity = puff.velocity,
            .velocityVariation = 0.85f,
            .velocityChange = -6,
            .weight = puff.weight,
            .directionVariation = puff.fan,
            .emissionRadius = 8 * puff.scale,
            .rotationVariation = 360,
            .rotationChange = 50,
            .scale = 0.7f * puff.scale,
            .scaleVariation = 0.4f * puff.scale,
            .scaleInSpeed = 8,
            .scaleChange = 0.35f * puff.scale,
            .alpha = 0.6f * puff.alpha,
            .alphaVariation = 0.4f * puff.alpha,
            .fadeIn = 30ms,
            .fadeOutSpeed = -puff.alpha / std::chrono::duration<float>(puff.lasts).count(),
            .fadeOutDelay = 100ms,
            .lifeTime = puff.lasts,
            .limit = puff.limit};
}

constexpr ParticleType longGunSmoke = smoke(
    {.velocity = 1100, .scale = 1.45f, .alpha = 0.2f, .lasts = 1500ms, .limit = 10, .fan = 34, .weight = -7});
constexpr ParticleType suppressedSmoke =
    smoke({.velocity = 600, .scale = 0.8f, .alpha = 0.26f, .lasts = 1100ms, .limit = 12});
constexpr ParticleType longGunFire = flame(starImage, {200, 260});
constexpr ParticleType suppressedFire = flame(plumeImage, {46, 80}, 0.25f);
constexpr Color dust{206, 192, 168};

}  // namespace

constexpr ParticleType Properties1{.image = smokeImage,
                                   .tint = powderSmoke,
                                   .velocity = 1200,
                                   .velocityVariation = 0.9f,
                                   .velocityChange = -8,
                                   .weight = -3,
                                   .directionVariation = 15,
                                   .emissionRadius = 20,
                                   .rotationVariation = 360,
                                   .rotationChange = -80,
                                   .scale = 2,
                                   .scaleVariation = 0.5f,
                                   .scaleInSpeed = 7,
                                   .alpha = 0.02f,
                                   .alphaVariation = 0.4f,
                                   .fadeOutSpeed = -0.2f,
                                   .fadeOutDelay = 100ms,
                                   .lifeTime = 8000ms,
                                   .limit = 5};

constexpr ParticleType PropertiesSG{.image = thickSmokeImage,
                                    .velocity = 120,
                                    .velocityVariation = 0.75f,
                                    .weight = -0.01f,
                                    .directionVariation = 15,
                                    .emissionRadius = 20,
                                    .rotationVariation = 360,
                                    .rotationChange = -10,
                                    .scale = 1,
                                    .scaleVariation = 0.5f,
                                    .scaleInSpeed = 3,
                                    .scaleChange = 0.15f,
                                    .alpha = 0.02f,
                                    .alphaVariation = 0.6f,
                                    .fadeOutSpeed = -0.01f,
                                    .fadeOutDelay = 100ms,
                                    .lifeTime = 10000ms,
                                    .limit = 36};

constexpr ParticleType Properties1g = [] {
    ParticleType blast = smoke(
        {.velocity = 1500, .scale = 2, .alpha = 0.6f, .lasts = 2600ms, .limit = 5, .fan = 30, .weight = 0});
    blast.velocityChange = -8;
    return blast;
}();
constexpr ParticleType Properties1g2 = smoke(
    {.velocity = 500, .scale = 1.6f, .alpha = 0.4f, .lasts = 3200ms, .limit = 5, .fan = 160, .weight = -2});

constexpr ParticleType Properties6 = longGunSmoke;
constexpr ParticleType Properties6r = longGunSmoke;
constexpr ParticleType Properties4 = suppressedSmoke;
constexpr ParticleType Properties4r = suppressedSmoke;
constexpr ParticleType Properties3 =
    smoke({.velocity = 60, .scale = 0.55f, .alpha = 0.2f, .lasts = 450ms, .limit = 40, .fan = 120});
constexpr ParticleType Properties8 = smoke({.velocity = 380,
                                            .scale = 0.55f,
                                            .alpha = 0.17f,
                                            .lasts = 1300ms,
                                            .limit = 16,
                                            .fan = 40,
                                            .weight = -20});

constexpr ParticleType Properties2 = flame(plumeImage, {150, 200});
constexpr ParticleType Properties2t = flame(starImage, {170, 190});
constexpr ParticleType Properties2m = longGunFire;
constexpr ParticleType Properties2mr = longGunFire;
constexpr ParticleType Properties2br = flame(starImage, {170, 240});
constexpr ParticleType Properties2g = flame(plumeImage, {240, 300});
constexpr ParticleType Properties7 = flame(plumeImage, {190, 270});
constexpr ParticleType Properties5 = suppressedFire;
constexpr ParticleType Properties5r = suppressedFire;

constexpr ParticleType PropertiesRange1 = smoke(
    {.velocity = 1900, .scale = 2, .alpha = 0.24f, .lasts = 1100ms, .limit = 5, .fan = 36, .weight = -14});
constexpr ParticleType PropertiesRangeHit1 = smoke({.velocity = 280,
                                                    .scale = 0.38f,
                                                    .alpha = 0.6f,
                                                    .lasts = 1300ms,
                                                    .limit = 45,
                                                    .fan = 200,
                                                    .weight = 1,
                                                    .tint = dust});
constexpr ParticleType PropertiesRangeHit1s = smoke({.velocity = 230,
                                                     .scale = 0.3f,
                                                     .alpha = 0.55f,
                                                     .lasts = 600ms,
                                                     .limit = 60,
                                                     .fan = 200,
                                                     .weight = 1,
                                                     .tint = dust});
constexpr ParticleType PropertiesRangeHit2 = smoke({.velocity = 130,
                                                    .scale = 0.4f,
                                                    .alpha = 0.8f,
                                                    .lasts = 550ms,
                                                    .limit = 30,
                                                    .fan = 360,
                                                    .weight = 2,
                                                    .tint = {255, 236, 200}});

}  // namespace kestan2::Globals
