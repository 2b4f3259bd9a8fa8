// Keeps the text label on its object translated into the current language, across language changes.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Event.h"
#include "engine/objects/Handle.h"
#include "engine/objects/TextLabel.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/WorldTextLabel.h"
#include "i18n/TRText.h"

// Writes to the first label of its object among text0, text1, text2 and reads from the same.
// A label authored with a leading "!" is translated once and the component leaves; a leading "#"
// is dropped and the label follows language changes like any other. A text written to the label
// directly (a count, a price, a language's own name) is not a key: from then on the label keeps
// it, at start and across language changes, until SetText gives it a key again.
class TRComponent final : public engine::Component {
public:
    TRComponent() = default;

    // Shows the translation of `text` formatted with `args` (string arguments translated too),
    // and remembers both for the next language change.
    void SetText(const std::string& text, const TRArgs& args);
    void SetText(const TRText& trText) { SetText(trText.text, trText.parameters); }
    std::string GetText() const;
    void OnLanguageChange();

    const std::string& LastText() const { return lastText; }
    const TRArgs& LastArgs() const { return lastArgs; }
    // Whether the label shows lastText (translated), rather than a text written to it directly.
    bool Following() const { return following_; }

    engine::Handle<engine::ui::Label> text0;           // the plain interface label
    engine::Handle<engine::ui::WorldTextLabel> text1;  // the rich-text label placed in the world
    engine::Handle<engine::ui::RichTextLabel> text2;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::TextLabel* Target() const;

    std::string lastText;
    TRArgs lastArgs;
    engine::ListenerId languageListener_ = 0;
    engine::ListenerId textListener_ = 0;
    bool following_ = true;
    bool writing_ = false;
};
