// The current language and the translation table that every label of the game is shown through.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Event.h"
#include "i18n/TRText.h"
#include "i18n/TranslationData.h"

namespace engine {
class GameObject;
}

// Set up on first use in each engine: the table is loaded from the "tr" resource and the current
// language is the key language. The state is the current engine's. Main thread only.
class Translation final {
public:
    Translation() = delete;

    // Called after every successful SetLanguage, also when the language stays the same.
    static engine::Event<>& OnLanguageChange();

    // Marks a key phrase in the code; with returnTranslatedText, gives its current translation.
    static std::string TR(const std::string& text, bool returnTranslatedText = false);
    // The key phrase itself in the key language, or when the table has no non-empty text for it.
    static std::string GetTranslation(const std::string& keyPhrase, const std::string& langCode);
    // False, changing nothing, for a language the table does not list.
    static bool SetLanguage(const std::string& languageCode);
    static std::vector<TranslationData::LanguageInfo> GetLanguages();
    static const std::string& GetLanguageCode();
    static const std::string& GetKeyLanguageCode();
    // The current language's entry; the game sets a listed language at start-up.
    static TranslationData::LanguageInfo GetLanguageInfo();
    // (Re)loads the table from "tr"; false, keeping the table, when it is missing or malformed.
    static bool LoadFromFile();

    // Registers ComponentInit as a start-up action (vesk::Init); the game controller calls it once.
    static void RegisterInit();
    // The start-up action: a TRComponent for every label in o and below it, inactive ones
    // included (world labels first, then rich-text ones, then plain ones).
    static void ComponentInit(engine::GameObject& o);

    // Composite formatting: "{0}" is the first argument, "{{" and "}}" literal braces. Nothing
    // when the pattern is malformed or names a missing argument.
    static std::optional<std::string> Format(std::string_view pattern,
                                             const std::vector<TRValue>& args);

    // Table maintenance for editing tools.
    static void DebugInfo();
    static void AddPhrase(const std::string& keyPhrase);
    static void FillPhrasesWithLanguages();
    static void RemoveEmptyTranslations();
    static int RemoveUnusedPhrases(const std::vector<std::string>& allUsedPhrases);
    static const TranslationData& Data();
};
