// The text label drawn on a canvas: font, size, alignment, wrapping, paging, rich-text tags.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/Font.h"
#include "engine/objects/TextLabel.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichTextLayout.h"

namespace engine::ui {

// Sizes are canvas units. The layout is computed with the font's metrics at four times the
// label's size (so it does not depend on the window), and drawn with glyphs rasterised at the
// size the label has on the target, so text stays crisp when the canvas is scaled up.
// RichTextLabel reads colour and sprite tags; Label shows its text as written.
class TextBlockLabel : public TextLabel, public Graphic {
public:
    std::string fontName{"fonts/DejaVuSans"};
    float fontSize = 10.0f;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    int pageToDisplay = 1;  // counted from 1, when the overflow mode is paging

    // Lays the text out now for the rectangle the label had at its last layout (or the one it
    // has on its canvas at the reference size), so the page figures below are current.
    void ForceMeshUpdate();
    int PageCount() const;
    int PageFirstCharacterIndex(int page) const;  // page counted from 0
    int PageLastCharacterIndex(int page) const;
    int CharacterCount() const { return static_cast<int>(elements_.size()); }
    // The advance of a character in canvas units; nothing when the font lacks it.
    std::optional<float> CharacterAdvance(char32_t c) const;
    // The characters and inline sprites of the text, its tags read (a plain label has no tags).
    const std::vector<RichTextElement>& Elements() const { return elements_; }
    // The room an element takes on a line in canvas units: a character's advance (0 when the
    // font lacks it) or an inline sprite's width at the label's size.
    float ElementAdvance(const RichTextElement& element) const;

    void DrawUi(const UiDrawContext& context) override;
    bool GraphicEnabled() const override { return Enabled(); }

protected:
    explicit TextBlockLabel(bool richText) : richText_(richText) {}
    void OnTextChanged() override;
    // The box ForceMeshUpdate lays out in before the label has been drawn: its rectangle on its
    // canvas at the reference size.
    virtual std::optional<gfx::RectF> LayoutBox() const;

private:
    static constexpr int kLayoutOversample = 4;

    std::shared_ptr<gfx::Font> LayoutFont() const;
    void Relayout(float width, float height);

    bool richText_;
    std::vector<RichTextElement> elements_;
    RichTextLayoutResult layout_;
    bool dirty_ = true;
    float laidWidth_ = -1.0f;
    float laidHeight_ = -1.0f;
    std::string laidFont_;
    float laidSize_ = 0.0f;
};

}  // namespace engine::ui
