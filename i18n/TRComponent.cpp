// Finding the label, translating and formatting its text, and following language changes.
#include "i18n/TRComponent.h"

#include "core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "i18n/Translation.h"

// Puts translated text into the first label found on its object and rewrites it when the language
// changes. The last key and arguments are kept untranslated, so each rewrite starts from them.
// Writes by other code are noticed through the label's own change event and stop the following
// until the next call to set a text here; a flag marks this component's own writes.
void TRComponent::Awake() {
    text0 = GetComponent<engine::ui::Label>();
    text1 = GetComponent<engine::ui::WorldTextLabel>();
    text2 = GetComponent<engine::ui::RichTextLabel>();
    if (engine::TextLabel* label = Target())
        textListener_ = label->TextChanged().Add([this](const std::string&) {
            if (!writing_) following_ = false;
        });
    lastText = GetText();
    lastArgs = std::vector<TRValue>{};
    // "!Play" is translated once as "Play" and the component then removes itself; "#Play" is
    // translated and goes on following the language.
    if (lastText.starts_with('!')) {
        SetText(lastText.substr(1), std::nullopt);
        engine::Objects::Destroy(this);
    } else if (lastText.starts_with('#')) {
        SetText(lastText.substr(1), std::nullopt);
    }
}

void TRComponent::Start() {
    languageListener_ = Translation::OnLanguageChange().Add([this] { OnLanguageChange(); });
    // Writing again after subscribing picks up a language change made between waking and starting.
    if (following_) SetText(lastText, lastArgs);
}

void TRComponent::OnDestroy() {
    // The listeners capture this component, so they must go before it does. An id of 0 means none
    // was added, as when it never started.
    if (languageListener_) Translation::OnLanguageChange().Remove(languageListener_);
    languageListener_ = 0;
    if (engine::TextLabel* label = Target(); label && textListener_)
        label->TextChanged().Remove(textListener_);
    textListener_ = 0;
}

void TRComponent::OnLanguageChange() {
    if (following_) SetText(lastText, lastArgs);
}

engine::TextLabel* TRComponent::Target() const {
    if (text0) return text0.Get();
    if (text1) return text1.Get();
    if (text2) return text2.Get();
    return nullptr;
}

std::string TRComponent::GetText() const {
    const engine::TextLabel* label = Target();
    return label ? label->Text() : std::string();
}

void TRComponent::SetText(const std::string& text, const TRArgs& args) {
    lastText = text;
    lastArgs = args;
    // Works on a copy: string arguments are translated here, while the stored ones remain keys for
    // the next language.
    std::vector<TRValue> shown = args.value_or(std::vector<TRValue>{});
    for (TRValue& value : shown)
        if (auto* s = std::get_if<std::string>(&value)) *s = Translation::TR(*s, true);
    const std::string pattern = Translation::TR(text, true);
    std::optional<std::string> result = Translation::Format(pattern, shown);
    if (!result) {
        // A stray brace or a missing argument: show the text as it stands rather than nothing.
        Log::Error("Cannot format \"" + pattern + "\" with " + std::to_string(shown.size()) +
                   " argument(s)");
        result = pattern;
    }
    following_ = true;
    if (engine::TextLabel* label = Target()) {
        // Only a write that does not come from here is a text that is not a key.
        writing_ = true;
        try {
            label->SetText(std::move(*result));
        } catch (...) {
            // Left set, the flag would make later writes by other code look like this component's
            // own.
            writing_ = false;
            throw;
        }
        writing_ = false;
    }
}
