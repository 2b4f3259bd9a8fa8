// Loading the table, looking phrases up, switching the language and formatting the arguments.
#include "i18n/Translation.h"

#include <charconv>
#include <exception>

#include "core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Services.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/WorldTextLabel.h"
#include "i18n/TRComponent.h"
#include "util/Init.h"

namespace {

// Everything here works on one state per engine, reached through S(): the table, the current
// language and the change event. ReadTable logs a missing or malformed resource and returns
// nothing, so the first use falls back to an empty table while LoadFromFile keeps the one it had.
// Lookups return the key phrase whenever no usable text is found. SetLanguage stores the new
// language and then raises the event, and the maintenance calls at the end edit the table in
// memory without raising it.
std::optional<TranslationData> ReadTable() {
    const std::optional<std::string> text = engine::Services::GetAssets().LoadText("tr");
    if (!text) {
        Log::Warning("tr: no translation resource; texts show in their key language");
        return std::nullopt;
    }
    try {
        return TranslationData::Parse(*text);
    } catch (const std::exception& e) {
        Log::Error(std::string("tr: ") + e.what());
        return std::nullopt;
    }
}

// currentLanguage is copied from the key language even when no table could be read, so the two
// start equal and GetTranslation hands back each phrase as it is.
struct TranslationState {
    TranslationState() {
        if (auto table = ReadTable()) data = std::move(*table);
        currentLanguage = data.keyLanguageCode;
    }

    TranslationData data;
    std::string currentLanguage;
    engine::Event<> onLanguageChange;
};

TranslationState& S() {
    return engine::Engine::Current().Local<TranslationState>();
}

// Strings pass through as they are, so whoever wants a string argument translated has to do it
// before calling Format. Numbers are written in their shortest form whatever the locale: 2.0 gives
// "2" and 0.5 gives "0.5". The longest 64-bit integer takes 20 characters and the longest double
// 24, so 40 always suffice and the error code needs no check. to_chars writes no terminator, hence
// the length taken from r.ptr.
std::string ToText(const TRValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    char buf[40];
    const std::to_chars_result r =
        std::holds_alternative<std::int64_t>(value)
            ? std::to_chars(buf, buf + sizeof buf, std::get<std::int64_t>(value))
            : std::to_chars(buf, buf + sizeof buf, std::get<double>(value));
    return std::string(buf, r.ptr);
}

}  // namespace

engine::Event<>& Translation::OnLanguageChange() {
    return S().onLanguageChange;
}

// By default the phrase comes back unchanged, so the caller still holds a key that can be looked
// up again after a language change.
std::string Translation::TR(const std::string& text, bool returnTranslatedText) {
    return returnTranslatedText ? GetTranslation(text, S().currentLanguage) : text;
}

std::string Translation::GetTranslation(const std::string& keyPhrase, const std::string& langCode) {
    const TranslationData& data = S().data;
    // The key language is answered without the table, so a text stored under its own code is not
    // consulted.
    if (langCode == data.keyLanguageCode) return keyPhrase;
    const auto phrase = data.translations.find(keyPhrase);
    if (phrase == data.translations.end()) return keyPhrase;
    const auto text = phrase->second.find(langCode);
    // An empty text counts as missing, because FillPhrasesWithLanguages stores empty ones as gaps
    // to be filled in.
    if (text == phrase->second.end() || text->second.empty()) return keyPhrase;
    return text->second;
}

bool Translation::SetLanguage(const std::string& languageCode) {
    TranslationState& s = S();
    // The key language has to be listed too before it can be chosen.
    if (s.data.languages.find(languageCode) == s.data.languages.end()) return false;
    // Stored before the event is raised, so that listeners asking for a translation already get
    // the new language.
    s.currentLanguage = languageCode;
    s.onLanguageChange.Invoke();
    return true;
}

std::vector<TranslationData::LanguageInfo> Translation::GetLanguages() {
    std::vector<TranslationData::LanguageInfo> out;
    for (const auto& [code, info] : S().data.languages) out.push_back(info);
    return out;
}

const std::string& Translation::GetLanguageCode() {
    return S().currentLanguage;
}

const std::string& Translation::GetKeyLanguageCode() {
    return S().data.keyLanguageCode;
}

TranslationData::LanguageInfo Translation::GetLanguageInfo() {
    const TranslationState& s = S();
    const auto it = s.data.languages.find(s.currentLanguage);
    // Only before the start-up's SetLanguage, or with no table at all: name the code itself.
    if (it == s.data.languages.end()) return {s.currentLanguage, s.currentLanguage};
    return it->second;
}

// Replaces the whole table but leaves currentLanguage alone and raises no event, so listeners hear
// of the new texts only at the next SetLanguage. If the new table does not list the current
// language, lookups fall back to the key phrase and GetLanguageInfo to the bare code.
bool Translation::LoadFromFile() {
    std::optional<TranslationData> table = ReadTable();
    if (!table) return false;
    S().data = std::move(*table);
    return true;
}

void Translation::RegisterInit() {
    vesk::Init::RegisterInitAction(&Translation::ComponentInit);
}

void Translation::ComponentInit(engine::GameObject& o) {
    using engine::ui::Label;
    using engine::ui::RichTextLabel;
    using engine::ui::WorldTextLabel;
    // An object carrying labels of two kinds lands in this list twice; the check in the last loop
    // makes the second visit add nothing.
    std::vector<engine::GameObject*> targets;
    for (WorldTextLabel* label : o.GetComponentsInChildren<WorldTextLabel>(true))
        targets.push_back(&label->GetGameObject());
    for (RichTextLabel* label : o.GetComponentsInChildren<RichTextLabel>(true))
        targets.push_back(&label->GetGameObject());
    for (Label* label : o.GetComponentsInChildren<Label>(true))
        targets.push_back(&label->GetGameObject());
    // Collected first: adding a component must not disturb the walk. A label that already has
    // its translator keeps just that one, so a main scene built again (and the action registered
    // again with it) never translates a label twice.
    for (engine::GameObject* target : targets)
        if (!target->GetComponent<TRComponent>()) target->AddComponent<TRComponent>();
}

// Copies the pattern in one pass, replacing placeholders as it meets them: "{0} of {1}" with 3 and
// 10 gives "3 of 10", and "{{0}}" gives "{0}". Arguments the pattern does not name are ignored.
std::optional<std::string> Translation::Format(std::string_view pattern,
                                               const std::vector<TRValue>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // A placeholder's own closing brace is skipped further down, so a "}" seen here has to be
        // the first of a pair.
        if (c == '}') {
            if (i + 1 >= pattern.size() || pattern[i + 1] != '}') return std::nullopt;
            out += '}';
            ++i;
        } else if (c != '{') {
            out += c;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
        } else {
            const std::size_t close = pattern.find('}', i);
            if (close == std::string_view::npos) return std::nullopt;
            std::size_t index = 0;
            const char* first = pattern.data() + i + 1;
            const char* last = pattern.data() + close;
            // The index must be plain digits filling the whole space between the braces: "{}", "{
            // 0}", "{-1}" and "{0:N}" are all refused, as is a number too large for size_t.
            const auto [end, ec] = std::from_chars(first, last, index);
            if (first == last || ec != std::errc() || end != last || index >= args.size())
                return std::nullopt;
            out += ToText(args[index]);
            // The loop's own increment then steps past the closing brace. The inserted argument is
            // not scanned again, so braces inside it stay as they are.
            i = close;
        }
    }
    return out;
}

void Translation::DebugInfo() {
    Log::Info(S().data.ToJson().dump(2));
}

void Translation::AddPhrase(const std::string& keyPhrase) {
    auto& translations = S().data.translations;
    // The bare subscript does the insertion: the phrase is added at the end with no texts, and
    // shows as itself until one is given.
    if (translations.find(keyPhrase) == translations.end()) translations[keyPhrase];
}

// Gives each phrase an empty text for every listed language it lacks, so the gaps show up in the
// JSON. With key language en and de and fr also listed, a phrase having only de gains an empty fr;
// existing texts are kept.
void Translation::FillPhrasesWithLanguages() {
    TranslationData& data = S().data;
    for (auto& [phrase, texts] : data.translations)
        for (const auto& [code, info] : data.languages)
            if (code != data.keyLanguageCode && texts.find(code) == texts.end()) texts[code] = "";
}

void Translation::RemoveEmptyTranslations() {
    for (auto& [phrase, texts] : S().data.translations) {
        // Rebuilt instead of erased from during the walk, which keeps the order of the rest.
        // ordered_map's emplace takes the value as an rvalue, hence the explicit copy. A phrase
        // left without texts stays in the table.
        TranslationData::Texts kept;
        for (const auto& [code, text] : texts)
            if (!text.empty()) kept.emplace(code, std::string(text));
        texts = std::move(kept);
    }
}

// The surviving phrases take the order of allUsedPhrases, not their former one. A phrase listed
// twice is kept once, and one the table does not know is not added.
int Translation::RemoveUnusedPhrases(const std::vector<std::string>& allUsedPhrases) {
    TranslationData& data = S().data;
    TranslationData::Translations kept;
    for (const std::string& phrase : allUsedPhrases) {
        const auto it = data.translations.find(phrase);
        if (it != data.translations.end() && kept.find(phrase) == kept.end())
            kept.emplace(phrase, TranslationData::Texts(it->second));
    }
    // Counted before the table is replaced: 10 phrases of which 7 are kept give 3.
    const int dropped = static_cast<int>(data.translations.size() - kept.size());
    data.translations = std::move(kept);
    return dropped;
}

const TranslationData& Translation::Data() {
    return S().data;
}
