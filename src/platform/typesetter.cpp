#include "platform/typesetter.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <bit>
#include <cmath>
#include <string>
#include <utility>

#include "engine/log.h"

namespace kestan2::platform {
namespace {

constexpr std::array fontFiles{KESTAN2_FONT_REGULAR, KESTAN2_FONT_BOLD, KESTAN2_FONT_JAPANESE};
constexpr float lineHeight = 1.15f;
constexpr float firstBaseline = 0.92f;
// IPAexGothic has no bold, so its strokes are thickened by this many ems.
constexpr float emboldening = 0.035f;

// Takes one character off the front. What is not UTF-8 becomes a question mark.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) return U'?';
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

// FreeType counts in 64ths of a pixel.
FT_Pos fixed(float pixels) {
    return std::lround(pixels * 64);
}

float advanceOf(FT_Face face, unsigned glyph) {
    FT_Fixed advance = 0;
    FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / face->units_per_EM;
}

float kerningOf(FT_Face face, unsigned left, unsigned right) {
    FT_Vector kerning{};
    FT_Get_Kerning(face, left, right, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / face->units_per_EM;
}

void stamp(Bitmap& bitmap, const FT_Bitmap& glyph, int left, int top) {
    const int right = std::min(left + static_cast<int>(glyph.width), bitmap.width);
    const int bottom = std::min(top + static_cast<int>(glyph.rows), bitmap.height);
    for (int y = std::max(top, 0); y < bottom; ++y) {
        for (int x = std::max(left, 0); x < right; ++x) {
            const int sum = bitmap.at(x, y).alpha + glyph.buffer[(y - top) * glyph.pitch + x - left];
            const auto cover = static_cast<std::uint8_t>(std::min(sum, 255));
            bitmap.at(x, y) = {cover, cover, cover, cover};
        }
    }
}

}  // namespace

Typesetter::~Typesetter() {
    if (library_) FT_Done_FreeType(library_);
}

FT_Face Typesetter::face(Font font) {
    const auto index = static_cast<std::size_t>(font);
    if (!faces_[index]) {
        if (!library_) FT_Init_FreeType(&library_);
        FT_Face opened = nullptr;
        if (FT_New_Face(library_, fontFiles[index], 0, &opened) != 0) {
            logLine(std::string("cannot read the font ") + fontFiles[index]);
        }
        faces_[index] = opened;
    }
    return *faces_[index];
}

TextLayout::Glyph Typesetter::glyphFor(char32_t character, bool bold) {
    const Font latin = bold ? Font::bold : Font::regular;
    for (const Font font : {latin, Font::japanese}) {
        if (const unsigned index = FT_Get_Char_Index(face(font), character)) return {font, index};
    }
    return {latin, 0};
}

TextLayout Typesetter::layOut(std::string_view utf8, bool bold) {
    TextLayout layout{.size = {0, lineHeight}, .bold = bold};
    Vec2 pen{0, firstBaseline};
    while (!utf8.empty()) {
        const char32_t character = takeCharacter(utf8);
        if (character == U'\n') {
            pen = {0, pen.y + lineHeight};
            layout.size.y += lineHeight;
        }
        if (character < U' ' && character != U'\t') continue;

        TextLayout::Glyph glyph = glyphFor(std::max(character, U' '), bold);
        FT_Face source = face(glyph.font);
        if (!source) continue;
        if (pen.x > 0 && layout.glyphs.back().font == glyph.font) {
            pen.x += kerningOf(source, layout.glyphs.back().index, glyph.index);
        }
        glyph.at = pen;
        layout.glyphs.push_back(glyph);
        pen.x += advanceOf(source, glyph.index);
        layout.size.x = std::max(layout.size.x, pen.x);
    }
    return layout;
}

Bitmap Typesetter::rasterise(const TextLayout& layout, float pixelsPerEm, int margin) {
    const auto side = [&](float ems) { return static_cast<int>(std::ceil(ems * pixelsPerEm)) + 2 * margin; };
    Bitmap bitmap(side(layout.size.x), side(layout.size.y));
    FT_Face sized = nullptr;
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        FT_Face source = face(glyph.font);
        if (std::exchange(sized, source) != source) FT_Set_Char_Size(source, 0, fixed(pixelsPerEm), 72, 72);
        // Light hinting fits only heights to the pixels, and so leaves the measured widths true.
        if (FT_Load_Glyph(source, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) continue;
        FT_GlyphSlot slot = source->glyph;
        if (layout.bold && glyph.font == Font::japanese) {
            FT_Outline_EmboldenXY(&slot->outline, fixed(emboldening * pixelsPerEm),
                                  fixed(emboldening * pixelsPerEm / 2));
        }
        const Vec2 at = glyph.at * pixelsPerEm + Vec2{margin, margin};
        FT_Outline_Translate(&slot->outline, fixed(at.x - std::floor(at.x)), 0);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) continue;
        stamp(bitmap, slot->bitmap, static_cast<int>(std::floor(at.x)) + slot->bitmap_left,
              static_cast<int>(std::lround(at.y)) - slot->bitmap_top);
    }
    return bitmap;
}

}  // namespace kestan2::platform
