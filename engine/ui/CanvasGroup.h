// An interface group: fades, switches clicking off and lets pointers through, for its subtree.
#pragma once

#include "engine/objects/Component.h"

namespace engine::ui {

// Nested groups multiply their alpha; a subtree is clickable only when every group above it
// is interactable, and blocks the pointer only when every group above it does.
class CanvasGroup final : public Component {
public:
    CanvasGroup() = default;

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine::ui
