// The translation table as the "tr" resource holds it: key language, languages and translations.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

struct TranslationData final {
    struct LanguageInfo {
        std::string fullName;  // as the settings menu shows it
        std::string code;

        bool operator==(const LanguageInfo&) const = default;
    };

    // Both keep the document's order: the settings menu offers the languages in it.
    using Languages = nlohmann::ordered_map<std::string, LanguageInfo>;
    using Texts = nlohmann::ordered_map<std::string, std::string>;   // language code to text
    using Translations = nlohmann::ordered_map<std::string, Texts>;  // key phrase to its texts

    // Throws a std::exception whose message names the fault: bad JSON, or JSON of the wrong shape.
    static TranslationData Parse(std::string_view json);
    nlohmann::ordered_json ToJson() const;

    std::string keyLanguageCode;
    Languages languages;
    Translations translations;
};
