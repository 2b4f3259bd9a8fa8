// Shows a text that is not translated (a count, a language's own name) on a label that may carry a
// translator.
#pragma once

#include <optional>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/TextLabel.h"
#include "i18n/TRComponent.h"

// Every label of the scene gets a TRComponent at start-up, which puts back the text it last
// showed when it starts and at every language change. Telling it too keeps this text instead;
// the label is written first, so that a translator that has not woken yet reads it from there.
inline void SetUntranslatedText(engine::TextLabel& label, const std::string& text) {
    label.SetText(text);
    if (TRComponent* translator = label.GetComponent<TRComponent>())
        translator->SetText(text, std::nullopt);
}
