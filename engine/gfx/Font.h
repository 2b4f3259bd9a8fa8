// A typeface at one pixel size: metrics per character and glyph pictures, made by a backend.
#pragma once

#include <memory>
#include <optional>

namespace engine::gfx {

class Texture;

class Font {
public:
    virtual ~Font() = default;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    virtual int PixelSize() const = 0;
    virtual int LineHeight() const = 0;  // distance between two baselines
    virtual int Ascent() const = 0;      // baseline below the top of a line
    // The horizontal advance of a character; nothing when the font lacks it.
    virtual std::optional<int> Advance(char32_t c) const = 0;
    // The glyph in white on transparent, LineHeight() tall with the pen at its left edge; the
    // font keeps it. Nothing for a character the font lacks or that draws nothing (a space).
    virtual std::shared_ptr<Texture> Glyph(char32_t c) = 0;

protected:
    Font() = default;
};

}  // namespace engine::gfx
