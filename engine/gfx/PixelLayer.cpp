// Drawing pictures into the low-resolution layer and copying it onto the screen in order.
#include "engine/gfx/PixelLayer.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/gfx/UprightQuad.h"

namespace engine::gfx {
namespace {

// Pictures go into a small texture at the art's resolution and are copied enlarged onto the
// screen, while full-resolution glyphs queue and are drawn on the screen after that copy. Between
// copies, drawn_ bounds the layer pixels that are new, and dirty_ those already copied but still
// holding colour; Flush moves the first into the second, then draws the queue. ToLayer and
// ToScreen switch the target and reapply the clip, whose units differ between the two. Begin must
// come before any other call, as it sets the backend the rest work through, and End or Present
// sends out what is left.
bool Whole(float value) {
    return std::fabs(value - std::round(value)) < 1e-4f;
}

// An absent rectangle counts as empty, so the other comes back unchanged. The result is a bounding
// box with any gap included: {0,0,4,4} and {6,2,2,2} give {0,0,8,4}.
std::optional<RectI> Union(const std::optional<RectI>& a, const std::optional<RectI>& b) {
    if (!a || !b) return a ? a : b;
    const int l = std::min(a->x, b->x);
    const int t = std::min(a->y, b->y);
    const int r = std::max(a->x + a->width, b->x + b->width);
    const int bottom = std::max(a->y + a->height, b->y + b->height);
    return RectI{l, t, r - l, bottom - t};
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one ending
// at x 4 and one starting there are apart.
bool Overlap(const RectI& a, const RectI& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The bounds of `vertices`, as left, top, right, bottom.
struct Bounds {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
};

// Needs at least one vertex. It starts from the first rather than from zero, which would pull the
// origin into the box.
Bounds BoundsOf(std::span<const Vertex> vertices) {
    Bounds b{vertices.front().x, vertices.front().y, vertices.front().x, vertices.front().y};
    for (const Vertex& v : vertices) {
        b.left = std::min(b.left, v.x);
        b.top = std::min(b.top, v.y);
        b.right = std::max(b.right, v.x);
        b.bottom = std::max(b.bottom, v.y);
    }
    return b;
}

// Where the texels of `texture` that are not transparent land, drawn as a parallelogram with its
// corners clockwise (as DrawQuad draws); all of the geometry's bounds for any other.
Bounds InkBounds(const Texture& texture, std::span<const Vertex> vertices) {
    const Bounds all = BoundsOf(vertices);
    if (vertices.size() != 4) return all;
    const Vertex& a = vertices[0];
    const Vertex& b = vertices[1];
    const Vertex& c = vertices[2];
    const Vertex& d = vertices[3];
    const float du = b.u - a.u;
    const float dv = d.v - a.v;
    const bool parallelogram = std::fabs(c.x - (b.x + d.x - a.x)) < 1e-3f &&
                               std::fabs(c.y - (b.y + d.y - a.y)) < 1e-3f && c.u == b.u &&
                               c.v == d.v && b.v == a.v && d.u == a.u;
    // The mapping below divides by du and dv, so a quad that samples no width or height of the
    // texture falls back to its full bounds.
    if (!parallelogram || du == 0.0f || dv == 0.0f) return all;
    const RectI& ink = texture.Ink();
    // Maps a texel corner to its place on the quad through the texture coordinates. With u from 0
    // to 1 across x 0 to 16 and a texture 8 wide, texel 2 gives s = 0.25 and x = 4; mirrored, with
    // u from 1 to 0, it gives s = 0.75 and x = 12.
    const auto at = [&](int texelX, int texelY) {
        const float s =
            (static_cast<float>(texelX) / static_cast<float>(texture.Width()) - a.u) / du;
        const float t =
            (static_cast<float>(texelY) / static_cast<float>(texture.Height()) - a.v) / dv;
        return Vertex{a.x + s * (b.x - a.x) + t * (d.x - a.x),
                      a.y + s * (b.y - a.y) + t * (d.y - a.y),
                      0.0f,
                      0.0f,
                      {}};
    };
    const Vertex corners[4] = {at(ink.x, ink.y), at(ink.x + ink.width, ink.y),
                               at(ink.x + ink.width, ink.y + ink.height),
                               at(ink.x, ink.y + ink.height)};
    const Bounds inked = BoundsOf(corners);
    // A quad may show just a part of its texture; ink outside that part would map beyond the quad,
    // so the result is cut to the quad's bounds.
    return {std::max(inked.left, all.left), std::max(inked.top, all.top),
            std::min(inked.right, all.right), std::min(inked.bottom, all.bottom)};
}

bool Whole(const Bounds& b) {
    return Whole(b.left) && Whole(b.top) && Whole(b.right) && Whole(b.bottom);
}

bool Within(const Bounds& inner, const Bounds& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// A clip that misses the box altogether can give a right below left or a bottom below top, not an
// error.
Bounds Intersect(const Bounds& b, const std::optional<RectI>& clip) {
    if (!clip) return b;
    return {std::max(b.left, static_cast<float>(clip->x)),
            std::max(b.top, static_cast<float>(clip->y)),
            std::min(b.right, static_cast<float>(clip->x + clip->width)),
            std::min(b.bottom, static_cast<float>(clip->y + clip->height))};
}

// The colour of a rectangle of one plain colour, drawn as DrawQuad draws it; none for any other
// geometry.
std::optional<Color> PlainRectangle(const Texture* texture, std::span<const Vertex> vertices,
                                    std::span<const int> indices) {
    // The indices of two triangles that make a quad. The comparison below checks the length as
    // well, so a longer or shorter list is refused.
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    if (texture || vertices.size() != 4 ||
        !std::equal(indices.begin(), indices.end(), kQuad, kQuad + 6))
        return std::nullopt;
    const Vertex& a = vertices[0];
    const Vertex& b = vertices[1];
    const Vertex& c = vertices[2];
    const Vertex& d = vertices[3];
    // The two triangles share the diagonal a–c; b and d are the other two corners.
    const bool rectangle = a.x != c.x && a.y != c.y &&
                           ((b.x == a.x && b.y == c.y && d.x == c.x && d.y == a.y) ||
                            (b.x == c.x && b.y == a.y && d.x == a.x && d.y == c.y));
    // All four corners must agree, as ShadeGlyphsUnder blends one colour into every glyph it
    // covers.
    const bool plain = a.color == b.color && a.color == c.color && a.color == d.color;
    if (!rectangle || !plain) return std::nullopt;
    return a.color;
}

}  // namespace

bool PixelLayer::Begin(RenderBackend& screen, const RectF& viewport, Size size) {
    screen_ = &screen;
    // The texture is kept from frame to frame while backend and size stay the same. After a failed
    // creation it is null, so the next Begin tries again.
    if (!texture_ || madeBy_ != &screen || texture_->Width() != size.width ||
        texture_->Height() != size.height) {
        texture_ = screen.CreateTexture(size.width, size.height, TextureKind::RenderTarget);
        madeBy_ = &screen;
        dirty_ = RectI{0, 0, size.width, size.height};  // a new texture holds anything
    }
    if (!texture_) return false;
    // This must come before drawn_ is reset below, or the leftover colour would be forgotten and
    // show up in a later copy.
    dirty_ = Union(dirty_, drawn_);  // drawn by a frame that never ended
    viewport_ = viewport;
    size_ = size;
    pendingClear_.reset();
    // Screen pixels per art pixel: a viewport 720 wide that shows 180 art pixels gives 4.
    scaleX_ = viewport.width / static_cast<float>(size.width);
    scaleY_ = viewport.height / static_cast<float>(size.height);
    // The viewport's origin must be whole too, so that each art pixel's edges fall on screen pixel
    // edges. A scale of 1.5 copies the entire layer each time.
    partialCopies_ = Whole(scaleX_) && Whole(scaleY_) && Whole(viewport.x) && Whole(viewport.y);
    // Set to false so that the ToLayer call below really sets the target instead of returning
    // early.
    onLayer_ = false;
    opaque_ = false;
    screenClip_.reset();
    drawn_.reset();
    otherTarget_ = nullptr;
    glyphs_.clear();
    glyphVertices_.clear();
    glyphIndices_.clear();
    // The layer starts clear, cleared as it is first drawn into: whatever the camera does not
    // cover stays as the screen has it.
    ToLayer();
    return true;
}

void PixelLayer::End() {
    Flush();
    // Flush leaves the target alone when nothing was drawn, so the switch to the screen is made
    // sure of here.
    ToScreen();
    screen_->SetClip(nullptr);
}

// The flag has to change before ApplyClip runs, as ApplyClip picks the clip's units by it.
// ToScreen keeps the same order.
void PixelLayer::ToLayer() {
    if (onLayer_) return;
    screen_->SetTarget(texture_.get());
    onLayer_ = true;
    ApplyClip();
}

void PixelLayer::ToScreen() {
    if (!onLayer_) return;
    screen_->SetTarget(nullptr);
    onLayer_ = false;
    ApplyClip();
}

// With a scale of 4 and the viewport at x 10, a rectangle at x 5, 3 wide, lands at x 30, 12 wide.
RectF PixelLayer::LayerToScreen(const RectI& r) const {
    return {viewport_.x + static_cast<float>(r.x) * scaleX_,
            viewport_.y + static_cast<float>(r.y) * scaleY_, static_cast<float>(r.width) * scaleX_,
            static_cast<float>(r.height) * scaleY_};
}

// On a layer 180 wide, -2.5 to 3.2 becomes 0 to 4. A span wholly to one side is clamped to a
// single edge, has no width left and gives nothing.
std::optional<RectI> PixelLayer::LayerPixels(float left, float top, float right,
                                             float bottom) const {
    const int x0 = std::clamp(static_cast<int>(std::floor(left)), 0, size_.width);
    const int y0 = std::clamp(static_cast<int>(std::floor(top)), 0, size_.height);
    const int x1 = std::clamp(static_cast<int>(std::ceil(right)), 0, size_.width);
    const int y1 = std::clamp(static_cast<int>(std::ceil(bottom)), 0, size_.height);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return RectI{x0, y0, x1 - x0, y1 - y0};
}

// The viewport has fractional edges and the rectangle whole ones, so each side may fall short by
// half a screen pixel: for a viewport at x 10.4, a rectangle from 10 passes and one from 11 does
// not.
bool PixelLayer::CoversViewport(const RectI& rect) const {
    return static_cast<float>(rect.x) <= viewport_.x + 0.5f &&
           static_cast<float>(rect.y) <= viewport_.y + 0.5f &&
           static_cast<float>(rect.x + rect.width) >= viewport_.x + viewport_.width - 0.5f &&
           static_cast<float>(rect.y + rect.height) >= viewport_.y + viewport_.height - 0.5f;
}

// The record is one bounding box, so it may take in pixels that nothing touched. Drawing outside
// the layer leaves it as it was.
void PixelLayer::Include(float left, float top, float right, float bottom) {
    drawn_ = Union(drawn_, LayerPixels(left, top, right, bottom));
}

void PixelLayer::ClearIfPending() {
    if (!pendingClear_) return;
    const Color color = *pendingClear_;
    pendingClear_.reset();
    ToLayer();
    // The clear was asked for over the whole viewport, while the clip in force now may have been
    // set later and be narrower, so it is lifted for the fill and then restored.
    screen_->SetClip(nullptr);
    screen_->Fill({0, 0, size_.width, size_.height}, color);
    ApplyClip();
}

// A true answer lets DrawGeometry drop the waiting clear, so nothing of the old layer may show
// through: the clip must not cut the picture, its part must be opaque, and white means neither
// tint nor fading. A picture larger than the layer passes too, if its edges are whole.
bool PixelLayer::CoversAllOpaquely(const Texture* texture, std::span<const Vertex> layer,
                                   std::span<const int> indices) const {
    if (!texture || (screenClip_ && !CoversViewport(*screenClip_))) return false;
    const std::optional<UprightQuad> quad = UprightQuad::Of(*texture, layer, indices);
    if (!quad || quad->color != Color::White() || !texture->Opaque(quad->part)) return false;
    const RectF& to = quad->to;
    const Bounds b{to.x, to.y, to.x + to.width, to.y + to.height};
    return Whole(b) && b.left <= 0.0f && b.top <= 0.0f &&
           b.right >= static_cast<float>(size_.width) &&
           b.bottom >= static_cast<float>(size_.height);
}

void PixelLayer::Flush() {
    // A clear with no drawing after it must still reach the layer before the copy.
    ClearIfPending();
    if (drawn_) {
        const RectI part = partialCopies_ ? *drawn_ : RectI{0, 0, size_.width, size_.height};
        ToScreen();
        // What the layer holds was clipped as it was drawn; the clip set now is not its own.
        screen_->SetClip(nullptr);
        // Replace skips blending when the layer was filled opaquely; otherwise the pixels blend
        // over what the screen holds.
        screen_->DrawLayer(*texture_, part, LayerToScreen(part),
                           opaque_ ? LayerBlend::Replace : LayerBlend::Premultiplied);
        ApplyClip();
        // The copied pixels are still in the texture. Recorded here, they are wiped before the
        // next drawing and so are not blended onto the screen twice.
        dirty_ = Union(dirty_, part);
        drawn_.reset();
        opaque_ = false;
    }
    // Runs even when the layer had nothing new, as glyphs may wait alone. It follows the copy
    // because they lie over it.
    DrawGlyphsWaiting();
}

void PixelLayer::CleanLayer() {
    if (!dirty_) return;
    ToLayer();
    // The dirty area can reach outside the present clip, which would leave old colour behind.
    screen_->SetClip(nullptr);
    screen_->Fill(*dirty_, Color(0.0f, 0.0f, 0.0f, 0.0f));
    ApplyClip();
    dirty_.reset();
}

void PixelLayer::DrawGlyphsWaiting() {
    if (glyphs_.empty()) return;
    ToScreen();
    const std::span<const Vertex> vertices = glyphVertices_;
    const std::span<const int> indices = glyphIndices_;
    for (const WaitingGlyph& g : glyphs_) {
        // Each glyph is drawn with the clip that was set when it was queued, not the latest one.
        screen_->SetClip(g.clip ? &*g.clip : nullptr);
        // Indices were queued as they came, counted from the glyph's own first vertex, so each
        // call gets a vertex span that starts there.
        screen_->DrawGeometry(g.texture, vertices.subspan(g.firstVertex, g.vertexCount),
                              indices.subspan(g.firstIndex, g.indexCount));
    }
    ApplyClip();
    glyphs_.clear();
    glyphVertices_.clear();
    glyphIndices_.clear();
}

void PixelLayer::FlushIfOverGlyphs(float left, float top, float right, float bottom) {
    if (glyphs_.empty()) return;
    const std::optional<RectI> pixels = LayerPixels(left, top, right, bottom);
    if (!pixels) return;
    // Each glyph on its own: the bounds of them all would take in the space between labels.
    const bool over = std::any_of(glyphs_.begin(), glyphs_.end(), [&](const WaitingGlyph& g) {
        return g.cover && Overlap(*pixels, *g.cover);
    });
    if (over) Flush();
}

// Works in two passes: the first checks every glyph under the rectangle, the second changes
// colours. A refusal therefore leaves no glyph half shaded.
bool PixelLayer::ShadeGlyphsUnder(const std::optional<Color>& color, std::span<const Vertex> screen,
                                  std::span<const Vertex> layer) {
    if (glyphs_.empty() || !color) return false;
    const Bounds l = BoundsOf(layer);
    // Only a rectangle on whole art pixels, at a whole scale or over all the layer, lies on the
    // screen exactly where its corners say.
    const bool all = l.left <= 0.0f && l.top <= 0.0f &&
                     l.right >= static_cast<float>(size_.width) &&
                     l.bottom >= static_cast<float>(size_.height);
    if (!Whole(l) || !(partialCopies_ || all)) return false;
    const std::optional<RectI> pixels = LayerPixels(l.left, l.top, l.right, l.bottom);
    // Off the layer the rectangle covers no waiting glyph, so there is nothing to shade and no
    // need to copy.
    if (!pixels) return true;
    const Bounds covered = Intersect(BoundsOf(screen), screenClip_);
    const auto under = [&](const WaitingGlyph& g) { return g.cover && Overlap(*pixels, *g.cover); };
    for (const WaitingGlyph& g : glyphs_) {
        const RectF& ink = g.ink;
        // A glyph that sticks out of the clipped rectangle would need two colours at once, which
        // its vertices cannot give.
        if (under(g) && !Within({ink.x, ink.y, ink.x + ink.width, ink.y + ink.height}, covered))
            return false;
    }
    // Glyphs are white shapes in their vertices' colour: blended over that colour, the rectangle
    // gives the glyph on the screen what it would give drawn over it there.
    const float keep = 1.0f - color->a;
    for (const WaitingGlyph& g : glyphs_) {
        if (!under(g)) continue;
        for (std::size_t i = g.firstVertex; i < g.firstVertex + g.vertexCount; ++i) {
            Color& c = glyphVertices_[i].color;
            // The glyph's own opacity stays, since the rectangle changes its colour and not its
            // shape.
            c = {c.r * keep + color->r * color->a, c.g * keep + color->g * color->a,
                 c.b * keep + color->b * color->a, c.a};
        }
    }
    return true;
}

// Geometry takes one of three ways: straight through for another target, into the queue for
// full-resolution glyphs, or onto the layer in art pixels for the rest.
void PixelLayer::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                              std::span<const int> indices) {
    if (otherTarget_ || vertices.empty()) {
        screen_->DrawGeometry(texture, vertices, indices);
        return;
    }
    if (texture && texture->FullResolution()) {
        if (texture->Ink().width <= 0 || texture->Ink().height <= 0) return;  // draws nothing
        // Drawn on the screen once what the layer holds so far is copied under it.
        const Bounds b = Intersect(InkBounds(*texture, vertices), screenClip_);
        // The entry is made before the vertices and indices are appended, because the current
        // sizes are its starting offsets. The texture is kept by bare pointer and must live until
        // the queue is drawn.
        glyphs_.push_back(
            {texture, glyphVertices_.size(), vertices.size(), glyphIndices_.size(), indices.size(),
             screenClip_, RectF{b.left, b.top, b.right - b.left, b.bottom - b.top},
             LayerPixels((b.left - viewport_.x) / scaleX_, (b.top - viewport_.y) / scaleY_,
                         (b.right - viewport_.x) / scaleX_, (b.bottom - viewport_.y) / scaleY_)});
        glyphVertices_.insert(glyphVertices_.end(), vertices.begin(), vertices.end());
        glyphIndices_.insert(glyphIndices_.end(), indices.begin(), indices.end());
        return;
    }
    std::vector<Vertex> layer(vertices.begin(), vertices.end());
    for (Vertex& v : layer) {
        // The reverse of LayerToScreen: with the viewport at x 10 and a scale of 4, screen x 50
        // becomes 10.
        v.x = (v.x - viewport_.x) / scaleX_;
        v.y = (v.y - viewport_.y) / scaleY_;
    }
    const Bounds b = BoundsOf(layer);
    // When the glyphs take the shade, the rectangle is still drawn into the layer below, where it
    // shades the pictures; just the copy is saved.
    if (!ShadeGlyphsUnder(PlainRectangle(texture, vertices, indices), vertices, layer))
        FlushIfOverGlyphs(b.left, b.top, b.right, b.bottom);
    // Must stand before ClearIfPending, which would otherwise fill a layer that this picture is
    // about to cover.
    if (CoversAllOpaquely(texture, layer, indices)) pendingClear_.reset();
    ClearIfPending();
    // Old colour has to go before the drawing; wiped afterwards, the new picture could go with it.
    CleanLayer();
    ToLayer();
    screen_->DrawGeometry(texture, layer, indices);
    // These are the bounds before clipping, so the recorded area may be larger than what the clip
    // let through.
    Include(b.left, b.top, b.right, b.bottom);
}

void PixelLayer::Fill(const RectI& rect, const Color& color) {
    if (otherTarget_) {
        screen_->Fill(rect, color);
        return;
    }
    // The camera's clear of its whole viewport: the layer becomes that colour.
    if (CoversViewport(rect) && color.a >= 1.0f) {
        // Glyphs already waiting lie under this fill, so they must reach the screen before it
        // does.
        FlushIfOverGlyphs(0.0f, 0.0f, static_cast<float>(size_.width),
                          static_cast<float>(size_.height));
        drawn_.reset();
        // Unless clipped within the viewport, the fill covers whatever the layer held; it waits
        // for the layer's next drawing, which may be a picture that covers it all.
        const bool clipped = screenClip_ && !CoversViewport(*screenClip_);
        if (clipped) CleanLayer();
        dirty_.reset();
        pendingClear_.reset();
        if (clipped) {
            ToLayer();
            screen_->Fill({0, 0, size_.width, size_.height}, color);
        } else {
            // The fill is put off, not dropped: ClearIfPending does it at the next drawing or
            // copy.
            pendingClear_ = color;
        }
        // The whole layer counts as drawn, so Flush copies it out even if no picture follows.
        Include(0.0f, 0.0f, static_cast<float>(size_.width), static_cast<float>(size_.height));
        opaque_ = true;
        return;
    }
    // A smaller or see-through fill goes to the screen itself, so everything drawn earlier has to
    // be there first.
    Flush();
    ToScreen();
    screen_->Fill(rect, color);
}

// Corners run clockwise without a texture, the form PlainRectangle recognises, so a dim made this
// way can shade waiting glyphs.
void PixelLayer::FillBlended(const RectF& rect, const Color& color) {
    const Vertex corners[4] = {{rect.x, rect.y, 0.0f, 0.0f, color},
                               {rect.x + rect.width, rect.y, 0.0f, 0.0f, color},
                               {rect.x + rect.width, rect.y + rect.height, 0.0f, 0.0f, color},
                               {rect.x, rect.y + rect.height, 0.0f, 0.0f, color}};
    DrawQuad(nullptr, corners);
}

void PixelLayer::SetClip(const RectI* clip) {
    if (otherTarget_) {
        screen_->SetClip(clip);
        return;
    }
    if (clip) {
        // A copy is kept because the clip is converted again at each change of target and stored
        // with each queued glyph.
        screenClip_ = *clip;
    } else {
        screenClip_.reset();
    }
    ApplyClip();
}

void PixelLayer::ApplyClip() {
    if (!screenClip_) {
        screen_->SetClip(nullptr);
        return;
    }
    if (!onLayer_) {
        screen_->SetClip(&*screenClip_);
        return;
    }
    // The same rectangle in art pixels, rounded outward.
    const RectI& c = *screenClip_;
    const auto x = [&](int px) { return (static_cast<float>(px) - viewport_.x) / scaleX_; };
    const auto y = [&](int px) { return (static_cast<float>(px) - viewport_.y) / scaleY_; };
    // At a scale of 4 with the viewport at 0, a clip from x 6 to 14 spans 1.5 to 3.5 and becomes 1
    // to 4, so art pixels cut by its edge are still drawn.
    const int x0 = static_cast<int>(std::floor(x(c.x)));
    const int y0 = static_cast<int>(std::floor(y(c.y)));
    const int x1 = static_cast<int>(std::ceil(x(c.x + c.width)));
    const int y1 = static_cast<int>(std::ceil(y(c.y + c.height)));
    const RectI layerClip{x0, y0, x1 - x0, y1 - y0};
    screen_->SetClip(&layerClip);
}

void PixelLayer::SetTarget(Texture* target) {
    otherTarget_ = target;
    if (target) {
        // Earlier drawing belongs to the screen, so it is sent there before the target changes.
        Flush();
        screen_->SetTarget(target);
        onLayer_ = false;
    } else {
        ToScreen();
    }
}

// While the layer is the real target this still gives the screen's size, because callers go on
// drawing in screen pixels.
Size PixelLayer::TargetSize() const {
    return otherTarget_ ? Size{otherTarget_->Width(), otherTarget_->Height()}
                        : screen_->ScreenSize();
}

Size PixelLayer::ScreenSize() const {
    return screen_->ScreenSize();
}

// The given layer goes directly onto the screen, so earlier pictures and glyphs are put out first
// to keep the order.
void PixelLayer::DrawLayer(const Texture& layer, const RectI& source, const RectF& destination,
                           LayerBlend blend) {
    Flush();
    ToScreen();
    screen_->DrawLayer(layer, source, destination, blend);
}

// Textures and fonts come from the backend behind the layer, as that is what draws with them in
// the end.
std::shared_ptr<Texture> PixelLayer::LoadTexture(const std::filesystem::path& png) {
    return screen_->LoadTexture(png);
}

std::shared_ptr<Texture> PixelLayer::CreateTexture(int width, int height, TextureKind kind) {
    return screen_->CreateTexture(width, height, kind);
}

void PixelLayer::UploadPixels(Texture& texture, const RectI& area,
                              std::span<const Color32> pixels) {
    screen_->UploadPixels(texture, area, pixels);
}

std::shared_ptr<Font> PixelLayer::LoadFont(const std::filesystem::path& file, int pixelSize) {
    return screen_->LoadFont(file, pixelSize);
}

// The layer must be emptied first, or the last pictures and glyphs would be missing from the frame
// shown.
void PixelLayer::Present() {
    End();
    screen_->Present();
}

// Reads the screen after a flush, so the result includes what was still waiting; the frame can go
// on afterwards.
std::vector<Color32> PixelLayer::ReadPixels(const RectI& area) {
    Flush();
    ToScreen();
    return screen_->ReadPixels(area);
}

// Flushes as ReadPixels does, so the saved picture holds everything drawn so far.
bool PixelLayer::SaveScreenPng(const std::filesystem::path& file) {
    Flush();
    ToScreen();
    return screen_->SaveScreenPng(file);
}

}  // namespace engine::gfx
