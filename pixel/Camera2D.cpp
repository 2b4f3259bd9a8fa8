// Fitting the portrait view into the screen when its size changes.
#include "pixel/Camera2D.h"

#include "engine/objects/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Services.h"
#include "pixel/VantorSettings.h"

namespace Vantor {

// Fits a fixed portrait view into the screen and centres it between bars. LateUpdate compares the
// screen size with the last one handled and calls UpdateView on a difference; the stored size
// starts at 0 × 0, so the first real size counts as a change.
engine::gfx::RectF Camera2D::ViewportFor(int width, int height) {
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    if (w / h > 0.5625f) {
        // 1920 × 1080: the view is 1080 / 20 × 11.25 = 607.5 pixels wide, 0.316 of the width, with
        // 0.342 left on each side.
        const float vw = h / 20.0f * 11.25f / w;
        return {(1.0f - vw) * 0.5f, 0.0f, vw, 1.0f};
    }
    // 1080 × 2400: the view is 1920 pixels high, so vh = 0.8 and y = 0.1.
    const float vh = w / 11.25f * 20.0f / h;
    return {0.0f, (1.0f - vh) * 0.5f, 1.0f, vh};
}

void Camera2D::Awake() {
    _cam = GetComponent<engine::Camera>();
    // The view is pixel art: drawn at its own resolution, scaled up whole.
    if (engine::Camera* cam = _cam.Get()) cam->SetArtPixelsPerUnit(VantorSettings::PIXELS_PER_UNIT);
}

void Camera2D::LateUpdate() {
    const engine::Screen& screen = engine::Services::GetScreen();
    if (screen.Width() != oldScreenWidth || screen.Height() != oldScreenHeight) {
        UpdateView();
    }
}

void Camera2D::UpdateView() {
    const engine::Screen& screen = engine::Services::GetScreen();
    if (engine::Camera* cam = _cam.Get(); cam && screen.Width() > 0 && screen.Height() > 0) {
        cam->SetViewport(ViewportFor(screen.Width(), screen.Height()));
        // Half of the view's 20 units of height.
        cam->SetOrthographicSize(10.0f);
    }
    oldScreenWidth = screen.Width();
    oldScreenHeight = screen.Height();
}

}  // namespace Vantor
