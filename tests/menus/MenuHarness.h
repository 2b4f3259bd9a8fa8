// Puts one of the choosing menus on its own canvas over the real main scene, for headless tests.
#pragma once

#include <string>

#include "engine/gfx/Layers.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "tests/play/PlayDriver.h"

// Built under an inactive canvas and then woken, as the scene would wake it.
template <typename Menu, typename Builder>
Menu* BuildOnCanvas(Builder build) {
    engine::GameObject* canvas = engine::GameObject::Create("Menu canvas");
    canvas->SetActive(false);
    canvas->SetLayer(engine::Layers::UI);
    canvas->AddComponent<engine::ui::Canvas>()->SetSortingOrder(100);
    Menu* menu = build(canvas);
    canvas->SetActive(true);
    return menu;
}
