// Reading the translation table from JSON and writing it back.
#include "i18n/TranslationData.h"

#include <stdexcept>

namespace {

using Json = nlohmann::ordered_json;

// Parse walks the JSON document with three helpers: Member looks a key up, while Object and String
// check the type and throw with the name of the offending part. A member that is absent or null
// leaves the default in place; the shared static null lets Member return a reference in both
// cases. The table is built in a local, so a throw leaves no half-read one behind. ToJson writes
// the same shape back, and Parse reads it into an equal table.
const Json& Member(const Json& object, const char* key) {
    static const Json null;
    const auto it = object.find(key);
    return it == object.end() ? null : *it;
}

std::string String(const Json& value, const std::string& what) {
    if (!value.is_string()) throw std::runtime_error("tr: " + what + " is not a string");
    return value.get<std::string>();
}

// Returns the very reference it was given, so the loops over items() walk the parsed document
// itself, which outlives them.
const Json& Object(const Json& value, const std::string& what) {
    if (!value.is_object()) throw std::runtime_error("tr: " + what + " is not an object");
    return value;
}

}  // namespace

TranslationData TranslationData::Parse(std::string_view json) {
    const Json doc = Json::parse(json);
    Object(doc, "the document");
    TranslationData data;
    if (const Json& key = Member(doc, "keyLanguageCode"); !key.is_null())
        data.keyLanguageCode = String(key, "keyLanguageCode");
    if (const Json& languages = Member(doc, "languages"); !languages.is_null()) {
        for (const auto& [code, info] : Object(languages, "languages").items()) {
            Object(info, "language " + code);
            // Both fields start as the entry's key, so "de": {} gives the full name "de" and the
            // code "de".
            LanguageInfo language{code, code};
            if (const Json& name = Member(info, "fullName"); !name.is_null())
                language.fullName = String(name, code + " fullName");
            if (const Json& c = Member(info, "code"); !c.is_null())
                language.code = String(c, code + " code");
            data.languages[code] = std::move(language);
        }
    }
    if (const Json& translations = Member(doc, "translations"); !translations.is_null()) {
        for (const auto& [phrase, texts] : Object(translations, "translations").items()) {
            // Created before its texts are read, so a phrase whose texts are all null is still in
            // the table.
            Texts& out = data.translations[phrase];
            for (const auto& [code, text] :
                 Object(texts, "the translations of \"" + phrase + "\"").items()) {
                // No text yet for this language: the phrase shows untranslated, like a missing one.
                if (text.is_null()) continue;
                out[code] = String(text, "the " + code + " text of \"" + phrase + "\"");
            }
        }
    }
    return data;
}

nlohmann::ordered_json TranslationData::ToJson() const {
    Json doc = Json::object();
    doc["keyLanguageCode"] = keyLanguageCode;
    // langs points into doc, which keeps its members in a vector. Adding "translations" may move
    // them, so the languages are finished first.
    Json& langs = doc["languages"] = Json::object();
    for (const auto& [code, info] : languages)
        langs[code] = Json{{"fullName", info.fullName}, {"code", info.code}};
    Json& phrases = doc["translations"] = Json::object();
    for (const auto& [phrase, texts] : translations) {
        Json& out = phrases[phrase] = Json::object();
        for (const auto& [code, text] : texts) out[code] = text;
    }
    return doc;
}
