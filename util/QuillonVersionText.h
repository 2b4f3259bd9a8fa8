// Shows the application's version on the text label of its own object.
#pragma once

#include "engine/objects/Component.h"

class QuillonVersionText final : public engine::Component {
protected:
    void Awake() override;
};
