#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace kestan2::platform {

enum class Font { regular, bold, japanese };

// Where the glyphs of a text stand, in ems from its top-left corner, and so the same at every scale.
struct TextLayout {
    struct Glyph {
        Font font;
        unsigned index;
        // On the baseline.
        Vec2 at;
    };

    std::vector<Glyph> glyphs;
    Vec2 size;
    bool bold = false;
};

// Sets text in Liberation Sans, and whatever that lacks in IPAexGothic. Each font is opened at its first use.
class Typesetter {
public:
    Typesetter() = default;
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;
    ~Typesetter();

    TextLayout layOut(std::string_view utf8, bool bold);
    // White, with `margin` pixels all round for what hangs over.
    Bitmap rasterise(const TextLayout& layout, float pixelsPerEm, int margin);

private:
    // Null when its file cannot be read.
    FT_FaceRec_* face(Font font);
    TextLayout::Glyph glyphFor(char32_t character, bool bold);

    FT_LibraryRec_* library_ = nullptr;
    std::array<std::optional<FT_FaceRec_*>, 3> faces_;
};

}  // namespace kestan2::platform
