// Drawing pictures into the low-resolution layer and copying it onto the screen in order.
#include "engine/gfx/PixelLayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::gfx {
namespace {

bool Whole(float value) {
    return std::fabs(value - std::round(value)) < 1e-4f;
}

}  // namespace

bool PixelLayer::Begin(RenderBackend& screen, const RectF& viewport, Size size) {
    screen_ = &screen;
    if (!texture_ || madeBy_ != &screen || texture_->Width() != size.width ||
        texture_->Height() != size.height) {
        texture_ = screen.CreateTexture(size.width, size.height, TextureKind::RenderTarget);
        madeBy_ = &screen;
    }
    if (!texture_) return false;
    viewport_ = viewport;
    size_ = size;
    scaleX_ = viewport.width / static_cast<float>(size.width);
    scaleY_ = viewport.height / static_cast<float>(size.height);
    partialCopies_ = Whole(scaleX_) && Whole(scaleY_) && Whole(viewport.x) && Whole(viewport.y);
    onLayer_ = false;
    opaque_ = false;
    screenClip_.reset();
    drawn_.reset();
    otherTarget_ = nullptr;
    // The layer starts clear: whatever the camera does not cover stays as the screen has it.
    ToLayer();
    screen_->SetClip(nullptr);
    screen_->Fill({0, 0, size.width, size.height}, Color(0.0f, 0.0f, 0.0f, 0.0f));
    return true;
}

void PixelLayer::End() {
    Flush();
    ToScreen();
    screen_->SetClip(nullptr);
}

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

RectF PixelLayer::LayerToScreen(const RectI& r) const {
    return {viewport_.x + static_cast<float>(r.x) * scaleX_,
            viewport_.y + static_cast<float>(r.y) * scaleY_, static_cast<float>(r.width) * scaleX_,
            static_cast<float>(r.height) * scaleY_};
}

void PixelLayer::Include(float left, float top, float right, float bottom) {
    const int x0 = std::clamp(static_cast<int>(std::floor(left)), 0, size_.width);
    const int y0 = std::clamp(static_cast<int>(std::floor(top)), 0, size_.height);
    const int x1 = std::clamp(static_cast<int>(std::ceil(right)), 0, size_.width);
    const int y1 = std::clamp(static_cast<int>(std::ceil(bottom)), 0, size_.height);
    if (x1 <= x0 || y1 <= y0) return;
    if (!drawn_) {
        drawn_ = RectI{x0, y0, x1 - x0, y1 - y0};
        return;
    }
    const int l = std::min(drawn_->x, x0);
    const int t = std::min(drawn_->y, y0);
    const int r = std::max(drawn_->x + drawn_->width, x1);
    const int b = std::max(drawn_->y + drawn_->height, y1);
    drawn_ = RectI{l, t, r - l, b - t};
}

void PixelLayer::Flush() {
    if (!drawn_) return;
    const RectI part = partialCopies_ ? *drawn_ : RectI{0, 0, size_.width, size_.height};
    ToScreen();
    screen_->DrawLayer(*texture_, part, LayerToScreen(part),
                       opaque_ ? LayerBlend::Replace : LayerBlend::Premultiplied);
    ToLayer();
    screen_->SetClip(nullptr);
    screen_->Fill(part, Color(0.0f, 0.0f, 0.0f, 0.0f));
    ApplyClip();
    drawn_.reset();
    opaque_ = false;
}

void PixelLayer::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                              std::span<const int> indices) {
    if (otherTarget_ || vertices.empty()) {
        screen_->DrawGeometry(texture, vertices, indices);
        return;
    }
    if (texture && texture->FullResolution()) {
        Flush();
        ToScreen();
        screen_->DrawGeometry(texture, vertices, indices);
        return;
    }
    std::vector<Vertex> layer(vertices.begin(), vertices.end());
    float left = static_cast<float>(size_.width), top = static_cast<float>(size_.height);
    float right = 0.0f, bottom = 0.0f;
    for (Vertex& v : layer) {
        v.x = (v.x - viewport_.x) / scaleX_;
        v.y = (v.y - viewport_.y) / scaleY_;
        left = std::min(left, v.x);
        top = std::min(top, v.y);
        right = std::max(right, v.x);
        bottom = std::max(bottom, v.y);
    }
    ToLayer();
    screen_->DrawGeometry(texture, layer, indices);
    Include(left, top, right, bottom);
}

void PixelLayer::Fill(const RectI& rect, const Color& color) {
    if (otherTarget_) {
        screen_->Fill(rect, color);
        return;
    }
    // The camera's clear of its whole viewport: the layer becomes that colour.
    const RectF whole = viewport_;
    const bool coversViewport =
        static_cast<float>(rect.x) <= whole.x + 0.5f &&
        static_cast<float>(rect.y) <= whole.y + 0.5f &&
        static_cast<float>(rect.x + rect.width) >= whole.x + whole.width - 0.5f &&
        static_cast<float>(rect.y + rect.height) >= whole.y + whole.height - 0.5f;
    if (coversViewport && color.a >= 1.0f) {
        drawn_.reset();
        ToLayer();
        screen_->Fill({0, 0, size_.width, size_.height}, color);
        Include(0.0f, 0.0f, static_cast<float>(size_.width), static_cast<float>(size_.height));
        opaque_ = true;
        return;
    }
    Flush();
    ToScreen();
    screen_->Fill(rect, color);
}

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
        Flush();
        screen_->SetTarget(target);
        onLayer_ = false;
    } else {
        ToScreen();
    }
}

Size PixelLayer::TargetSize() const {
    return otherTarget_ ? Size{otherTarget_->Width(), otherTarget_->Height()}
                        : screen_->ScreenSize();
}

Size PixelLayer::ScreenSize() const {
    return screen_->ScreenSize();
}

void PixelLayer::DrawLayer(const Texture& layer, const RectI& source, const RectF& destination,
                           LayerBlend blend) {
    Flush();
    ToScreen();
    screen_->DrawLayer(layer, source, destination, blend);
}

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

void PixelLayer::Present() {
    End();
    screen_->Present();
}

std::vector<Color32> PixelLayer::ReadPixels(const RectI& area) {
    Flush();
    ToScreen();
    return screen_->ReadPixels(area);
}

bool PixelLayer::SaveScreenPng(const std::filesystem::path& file) {
    Flush();
    ToScreen();
    return screen_->SaveScreenPng(file);
}

}  // namespace engine::gfx
