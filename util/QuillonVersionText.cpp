// The version label's text.
#include "util/QuillonVersionText.h"

#include "core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/TextLabel.h"
#include "engine/platform/Services.h"

// Sets the label once on waking, with the version between a "V" and a fixed suffix; without a
// label it logs a warning and stops.
void QuillonVersionText::Awake() {
    engine::TextLabel* label = GetComponent<engine::TextLabel>();
    if (!label) {
        Log::Warning("QuillonVersionText on '" + Name() + "' has no text label");
        return;
    }
    label->SetText("V" + engine::Services::App().Version() + " QUILLON 2021");
}
