// The loading scene's component: loads "MainScene" in the background and shows the progress in per
// cent.
#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/TextLabel.h"
#include "engine/routines/Routine.h"

class SceneLoader final : public engine::Component {
public:
    explicit SceneLoader(engine::TextLabel* loadText = nullptr) : loadText(loadText) {}

    // The decimal digits of value followed by "%"; nothing without a label.
    void UpdateText(int value);
    engine::Routine LoadScene();

    engine::Handle<engine::TextLabel> loadText;  // set in the scene

protected:
    void Start() override;
};
