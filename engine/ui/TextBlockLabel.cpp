// Laying out and drawing a label's glyphs and inline sprites, page by page.
#include "engine/ui/TextBlockLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Graphics.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichTextParser.h"

namespace engine::ui {
namespace {

// Keeps a label's text as parsed elements, lays them out in canvas units and draws one quad per
// visible character or sprite. A text change rebuilds the elements and marks the layout stale; the
// next draw or forced update lays them out again. Placed elements refer to the parsed ones by
// index, so the two lists must stay in step, which is why drawing begins with the layout check.
// Layout measures with an oversampled font, while drawing loads another at the target's pixel
// size.
std::vector<RichTextElement> PlainElements(const std::string& text) {
    // The parser's UTF-8 reading without its tags: escape every '<' as a literal.
    std::vector<RichTextElement> out;
    std::size_t start = 0;
    // The `<=` lets a text ending in '<' make one last pass over an empty part. "a<b" gives 'a',
    // '<', 'b', and an empty text gives no elements.
    while (start <= text.size()) {
        const std::size_t lt = text.find('<', start);
        const std::string part =
            text.substr(start, lt == std::string::npos ? std::string::npos : lt - start);
        for (auto& e : RichTextParser::Parse(part)) out.push_back(std::move(e));
        if (lt == std::string::npos) break;
        RichTextElement e;
        e.character = U'<';
        out.push_back(e);
        start = lt + 1;
    }
    return out;
}

// Inline sprites keep the pixel grid of the art around them: drawn at a whole multiple of their
// own pixels, the largest no taller than the font size (their own size at the least).
float SpriteScale(const gfx::Sprite& sprite, float fontSize) {
    // The height must not be zero, which callers check first. At font size 20 a sprite 8 high is
    // scaled by floor(2.5) = 2; at size 10 one 16 high would get 0 and is held at 1.
    return std::max(1.0f, std::floor(fontSize / static_cast<float>(sprite.rect.height)));
}

// A pixel of room on either side keeps an inline sprite off the glyphs beside it.
constexpr float kSpriteMargin = 1.0f;

float SpriteAdvance(const RichTextElement& e, float fontSize) {
    const auto sprite = gfx::Graphics::FindSprite(e.spriteSheet, e.spriteName);
    // A sprite that cannot be found still takes a font size of room; drawing skips it, leaving a
    // gap. An 8 by 8 sprite at size 20 takes 2 * 8 + 2 = 18.
    if (!sprite || sprite->rect.height == 0) return fontSize;
    return SpriteScale(*sprite, fontSize) * static_cast<float>(sprite->rect.width) +
           2 * kSpriteMargin;
}

}  // namespace

void TextBlockLabel::OnTextChanged() {
    elements_ = richText_ ? RichTextParser::Parse(Text()) : PlainElements(Text());
    dirty_ = true;
}

// Size 10 loads the font at 40 pixels. The floor of 1 keeps tiny sizes from asking for a font of
// size 0.
std::shared_ptr<gfx::Font> TextBlockLabel::LayoutFont() const {
    return gfx::Graphics::LoadFont(
        fontName, std::max(1, static_cast<int>(std::lround(fontSize * kLayoutOversample))));
}

std::optional<float> TextBlockLabel::CharacterAdvance(char32_t c) const {
    const auto font = LayoutFont();
    const auto advance = font ? font->Advance(c) : std::nullopt;
    if (!advance) return std::nullopt;
    // Back from oversampled pixels to canvas units: an advance of 23 becomes 5.75.
    return static_cast<float>(*advance) / kLayoutOversample;
}

float TextBlockLabel::ElementAdvance(const RichTextElement& element) const {
    return element.IsSprite() ? SpriteAdvance(element, fontSize)
                              : CharacterAdvance(element.character).value_or(0.0f);
}

// Reuses the last layout while the text, box, font name and font size are unchanged, so calling it
// on every draw is cheap.
void TextBlockLabel::Relayout(float width, float height) {
    if (!dirty_ && width == laidWidth_ && height == laidHeight_ && laidFont_ == fontName &&
        laidSize_ == fontSize) {
        return;
    }
    const auto font = LayoutFont();
    RichTextLayoutSettings s;
    s.boxWidth = width;
    s.boxHeight = height;
    s.wrap = wrap;
    s.horizontal = horizontalAlignment;
    s.vertical = verticalAlignment;
    s.overflow = overflow;
    const float unit = 1.0f / kLayoutOversample;
    s.lineHeight = font ? static_cast<float>(font->LineHeight()) * unit : fontSize * 1.2f;
    s.ascent = font ? static_cast<float>(font->Ascent()) * unit : fontSize;
    // Captures locals by reference, which holds because the settings are used only within this
    // call.
    s.advance = [&](char32_t c) -> std::optional<float> {
        const auto a = font ? font->Advance(c) : std::nullopt;
        if (!a) return std::nullopt;
        return static_cast<float>(*a) * unit;
    };
    const float size = fontSize;
    s.spriteAdvance = [size](const RichTextElement& e) { return SpriteAdvance(e, size); };
    // Fills the elements if the text was set without them being parsed. This marks the layout
    // dirty again, so it has to come before the flag is cleared below.
    if (elements_.empty() && !Text().empty()) {
        OnTextChanged();
    }
    layout_ = RichTextLayout::Lay(elements_, s);
    dirty_ = false;
    laidWidth_ = width;
    laidHeight_ = height;
    laidFont_ = fontName;
    laidSize_ = fontSize;
}

// Lays out the canvas at its reference size and picks this object's rectangle; empty when there is
// no canvas above it or the canvas does not list the object.
std::optional<gfx::RectF> TextBlockLabel::LayoutBox() const {
    const Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    if (!canvas) return std::nullopt;
    for (const Canvas::Node& n :
         canvas->Layout({canvas->referenceWidth, canvas->referenceHeight})) {
        if (n.object == &GetGameObject()) return n.rect;
    }
    return std::nullopt;
}

void TextBlockLabel::ForceMeshUpdate() {
    // A negative width means no layout has been made yet. The box is then looked up, with 100 by
    // 100 as the fallback.
    if (laidWidth_ < 0.0f) {
        const auto rect = LayoutBox();
        Relayout(rect ? rect->width : 100.0f, rect ? rect->height : 100.0f);
    } else {
        Relayout(laidWidth_, laidHeight_);
    }
}

int TextBlockLabel::PageCount() const {
    return static_cast<int>(layout_.pages.size());
}

int TextBlockLabel::PageFirstCharacterIndex(int page) const {
    // An out-of-range page gives 0, as does any page before the first layout, when the list is
    // still empty.
    return page >= 0 && page < PageCount() ? layout_.pages[page].firstCharacterIndex : 0;
}

int TextBlockLabel::PageLastCharacterIndex(int page) const {
    return page >= 0 && page < PageCount() ? layout_.pages[page].lastCharacterIndex : 0;
}

void TextBlockLabel::DrawUi(const UiDrawContext& ctx) {
    Relayout(ctx.rect.width, ctx.rect.height);
    const int pixelSize = static_cast<int>(std::lround(fontSize * ctx.pixelsPerUnit));
    // A size that rounds to 0 pixels loads no font, and without a drawing font nothing is drawn,
    // sprites included.
    const auto font = pixelSize > 0 ? gfx::Graphics::LoadFont(fontName, pixelSize) : nullptr;
    if (!font) {
        return;
    }
    // Page from 0, or -1 to draw them all. With three pages, a setting of 5 shows the last, index
    // 2. The clamp needs at least one page, which the layout provides.
    const int page =
        overflow == TextOverflow::Page ? std::clamp(pageToDisplay, 1, PageCount()) - 1 : -1;
    // The layout's size of the font may fail where the drawing size loads: the layout's own
    // fallback.
    const auto layoutFont = LayoutFont();
    const float lineHeight = layoutFont
                                 ? static_cast<float>(layoutFont->LineHeight()) / kLayoutOversample
                                 : fontSize * 1.2f;
    for (const PlacedElement& p : layout_.placed) {
        if (page >= 0 && p.page != page) continue;
        const RichTextElement& e = elements_[static_cast<std::size_t>(p.index)];
        Color c = e.color.value_or(color) * tint;
        // An untagged sprite ignores the label's colour so that its art keeps its own; the tint
        // still applies.
        if (e.IsSprite() && !e.color) c = Color::White() * tint;
        // A tag's colour replaced the label's, so the label's alpha is multiplied back in: 0.5 in
        // both gives 0.25 before the tint and context alpha.
        c.a *= ctx.alpha * (e.color ? color.a : 1.0f);
        if (c.a <= 0.0f) continue;
        // The element's top-left corner in the label's frame (y up), then on the target.
        float left = ctx.rect.x + p.x;
        // Layout y runs down from the box's top while this frame runs up, hence the subtraction.
        const float top = ctx.rect.y + ctx.rect.height - p.y;
        const gfx::Texture* texture = nullptr;
        float w = 0, h = 0, u0 = 0, v0 = 0, u1 = 1, v1 = 1, y0 = top;
        // Declared outside the branch so the glyph's texture stays alive until the quad is drawn.
        std::shared_ptr<gfx::Texture> glyph;
        if (e.IsSprite()) {
            const auto sprite = gfx::Graphics::FindSprite(e.spriteSheet, e.spriteName);
            if (!sprite || !sprite->texture || sprite->rect.height == 0) continue;
            texture = sprite->texture.get();
            const float scale = SpriteScale(*sprite, fontSize);
            w = scale * static_cast<float>(sprite->rect.width);
            h = scale * static_cast<float>(sprite->rect.height);
            // On whole units of the label's frame, so on the art's pixels too.
            left = std::round(left + kSpriteMargin);
            // Centres the sprite in its line: 8 high in a line of 12 starts 2 below the top, and a
            // taller one rises above it.
            y0 = std::round(top - (lineHeight - h) * 0.5f);
            const auto tw = static_cast<float>(texture->Width()),
                       th = static_cast<float>(texture->Height());
            // The sprite's rectangle as fractions of its sheet: x 16 and width 8 in a texture 64
            // wide give 0.25 to 0.375.
            u0 = static_cast<float>(sprite->rect.x) / tw;
            u1 = static_cast<float>(sprite->rect.x + sprite->rect.width) / tw;
            v0 = static_cast<float>(sprite->rect.y) / th;
            v1 = static_cast<float>(sprite->rect.y + sprite->rect.height) / th;
        } else {
            glyph = font->Glyph(e.character);
            if (!glyph) continue;
            texture = glyph.get();
            // The bitmap is already at target size, so dividing here cancels the scale applied by
            // the transform: 20 pixels at 2.5 per unit is 8 units.
            w = static_cast<float>(glyph->Width()) / ctx.pixelsPerUnit;
            h = static_cast<float>(glyph->Height()) / ctx.pixelsPerUnit;
        }
        // Glyphs land on whole target pixels so they stay sharp.
        Vector2 tl = ctx.toPixels.Apply({left, y0});
        tl = {std::round(tl.x), std::round(tl.y)};
        // Differences of two mapped points drop the translation and keep scale and rotation. Only
        // the corner is rounded, so the quad's size and angle are not altered.
        const Vector2 dx = ctx.toPixels.Apply({left + w, y0}) - ctx.toPixels.Apply({left, y0});
        const Vector2 dy = ctx.toPixels.Apply({left, y0 - h}) - ctx.toPixels.Apply({left, y0});
        const gfx::Vertex quad[4] = {{tl.x, tl.y, u0, v0, c},
                                     {tl.x + dx.x, tl.y + dx.y, u1, v0, c},
                                     {tl.x + dx.x + dy.x, tl.y + dx.y + dy.y, u1, v1, c},
                                     {tl.x + dy.x, tl.y + dy.y, u0, v1, c}};
        ctx.backend->DrawQuad(texture, quad);
    }
}

}  // namespace engine::ui
