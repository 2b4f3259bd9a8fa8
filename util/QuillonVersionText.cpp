// The version label's text.
#include "util/QuillonVersionText.h"

#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/Services.h"
#include "engine/TextLabel.h"

void QuillonVersionText::Awake() {
    engine::TextLabel* label = GetComponent<engine::TextLabel>();
    if (!label) {
        Log::Warning("QuillonVersionText on '" + Name() + "' has no text label");
        return;
    }
    label->SetText("V" + engine::Services::App().Version() + " QUILLON 2021");
}
