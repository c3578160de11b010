#pragma once

#include <vector>

#include "engine/graphics.h"

namespace kestan2 {

// Keeps the quads that it is given, and has one blank picture for every name.
class QuadRecorder : public Graphics {
public:
    std::vector<Quad> quads;

    PictureRef picture(const std::filesystem::path&) override { return std::make_shared<Blank>(); }
    PictureRef lettering(const std::string&, float, bool) override { return nullptr; }
    void expect(const PictureRef&) override {}
    void draw(const Picture&, const Quad& quad) override { quads.push_back(quad); }
    void fill(std::span<const Vertex>) override {}
    void clip(std::optional<Rect>) override {}
    bool savePicture(const std::filesystem::path&, const Rect&, Vec2, const std::function<void()>&) override {
        return false;
    }
    std::size_t textureBytesInUse() const override { return 0; }

private:
    struct Blank : Picture {
        Vec2 size() const override { return {128, 128}; }
        Vec2 origin() const override { return {}; }
        bool hasInk(const Rect&) const override { return false; }
    };
};

}  // namespace kestan2
