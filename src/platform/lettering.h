#pragma once

#include "platform/display.h"
#include "platform/drawable.h"
#include "platform/typesetter.h"

namespace kestan2::platform {

// A text as a picture. It is measured once, and rasterised for the pixels that it lands on.
class Lettering final : public Drawable {
public:
    Lettering(std::shared_ptr<Typesetter> typesetter, std::string_view text, float size, bool bold);

    Vec2 size() const override { return layout_.size * em_; }
    Vec2 origin() const override { return {}; }
    bool hasInk(const Rect& area) const override;
    void draw(const Canvas& canvas, const Quad& quad) const override;

    // About what its texture takes at one pixel to the unit.
    std::size_t bytes() const { return static_cast<std::size_t>(size().x * size().y) * sizeof(Pixel); }

private:
    struct Raster {
        // Pixels to a unit.
        float scale = 0;
        int margin = 0;
        std::shared_ptr<Texture> texture;
    };

    const Raster& rasterFor(float scale, const Canvas& canvas) const;
    const Raster& refreshed(Raster& raster, float scale, Display& display) const;

    std::shared_ptr<Typesetter> typesetter_;
    TextLayout layout_;
    float em_;
    // At the scale of the output, and at the last other scale that the text came to rest at.
    mutable Raster plain_;
    mutable Raster zoomed_;
    mutable float lastScale_ = 0;
};

}  // namespace kestan2::platform
