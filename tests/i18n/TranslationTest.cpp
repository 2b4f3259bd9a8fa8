// Tests of the translation table: lookups, language changes, formatting, loading and maintenance.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Log.h"
#include "core/Resources.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/platform/MemoryAssets.h"
#include "engine/platform/Services.h"
#include "i18n/Translation.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// "es" before "en" on purpose: the document's order is the settings menu's.
const char* const kTable = R"json({
  "keyLanguageCode": "pt-BR",
  "languages": {
    "pt-BR": {"fullName": "Português (Brasil)", "code": "pt-BR"},
    "es": {"fullName": "Español", "code": "es"},
    "en": {"fullName": "English", "code": "en"}
  },
  "translations": {
    "{0} Movimentos": {"en": "{0} Moves", "es": "{0} Movimientos"},
    "Feito!": {"en": "Done!", "es": ""},
    "roxo": {"en": "purple"}
  }
})json";

class TranslationTest : public ::testing::Test {
protected:
    // The root has to point at the scratch folder before the table is written and loaded. The
    // language is then set by name, so each test starts from the key language.
    void SetUp() override {
        // Restored in TearDown, because the root is shared by the tests that run after this one in
        // the same process.
        previousRoot_ = Resources::Root();
        Resources::SetRoot(dir_);
        Write(kTable);
        ASSERT_TRUE(Translation::LoadFromFile());
        ASSERT_TRUE(Translation::SetLanguage("pt-BR"));
    }
    void TearDown() override { Resources::SetRoot(previousRoot_); }
    void Write(const std::string& text) const {
        // The temporary stream is closed at the end of the statement, so a load right after Write
        // sees the complete text.
        std::ofstream(dir_ / "tr.json", std::ios::binary) << text;
    }

    engine::HeadlessRunner runner_;  // the translation state is the engine's
    fs::path previousRoot_;
    // Declared before dir_, whose initialiser reads its path.
    const ScratchFolder scratch_{"ballsort-tr-"};
    const fs::path dir_ = scratch_.Path();
};

TEST_F(TranslationTest, APhraseShowsItsTranslationOrElseTheKeyPhrase) {
    // The language is passed in, so the lookup does not depend on the current one, which is still
    // "pt-BR" here.
    EXPECT_EQ(Translation::GetTranslation("{0} Movimentos", "en"), "{0} Moves");
    EXPECT_EQ(Translation::GetTranslation("{0} Movimentos", "pt-BR"), "{0} Movimentos");
    // An empty text counts as no translation; otherwise a phrase still waiting for its text would
    // show as a blank label.
    EXPECT_EQ(Translation::GetTranslation("Feito!", "es"), "Feito!") << "an empty translation";
    EXPECT_EQ(Translation::GetTranslation("roxo", "es"), "roxo")
        << "no translation for the language";
    EXPECT_EQ(Translation::GetTranslation("Nunca visto", "en"), "Nunca visto")
        << "not in the table";

    EXPECT_EQ(Translation::TR("Feito!"), "Feito!") << "only marks the phrase";
    ASSERT_TRUE(Translation::SetLanguage("en"));
    EXPECT_EQ(Translation::TR("Feito!"), "Feito!");
    // Only the second argument asks for the translation. Without it TR hands back the key in any
    // language, so the phrase can be stored and translated later.
    EXPECT_EQ(Translation::TR("Feito!", true), "Done!");
}

TEST_F(TranslationTest, TheKeyLanguageGivesTheKeyPhraseWhateverTheTableHolds) {
    // The table deliberately gives the key language a text of its own, which the lookup must pass
    // over in favour of the key phrase.
    Write(R"({"keyLanguageCode": "pt-BR", "languages": {"pt-BR": {}},
              "translations": {"Feito!": {"pt-BR": "Outra coisa"}}})");
    ASSERT_TRUE(Translation::LoadFromFile());
    EXPECT_EQ(Translation::GetTranslation("Feito!", "pt-BR"), "Feito!");
}

TEST_F(TranslationTest, SetLanguageCallsBackEveryTimeButRefusesUnknownCodes) {
    int calls = 0;
    const engine::ListenerId id = Translation::OnLanguageChange().Add([&] { ++calls; });
    EXPECT_TRUE(Translation::SetLanguage("es"));
    // Choosing the language already in use still calls the listeners, hence two calls.
    EXPECT_TRUE(Translation::SetLanguage("es"));
    EXPECT_EQ(calls, 2);
    // A refused code makes no call and leaves the current language as it was, as the next checks
    // show.
    EXPECT_FALSE(Translation::SetLanguage("fr"));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Translation::GetLanguageCode(), "es");
    EXPECT_EQ(Translation::GetLanguageInfo().fullName, "Español");
    // The listener holds a reference to the local calls, so it must be removed before the test
    // returns.
    Translation::OnLanguageChange().Remove(id);
}

TEST_F(TranslationTest, LanguagesComeInTheDocumentsOrder) {
    std::vector<std::string> codes;
    for (const auto& info : Translation::GetLanguages()) codes.push_back(info.code);
    // A table kept in sorted order would give "en", "es", "pt-BR" instead.
    EXPECT_EQ(codes, (std::vector<std::string>{"pt-BR", "es", "en"}));
    EXPECT_EQ(Translation::GetKeyLanguageCode(), "pt-BR");
}

TEST_F(TranslationTest, ANullTextLeavesThatPhraseUntranslatedAndTheRestOfTheTableWorks) {
    // A null is treated as a missing text, unlike the number in the next test, which makes the
    // whole table be refused.
    Write(R"json({"keyLanguageCode": "pt-BR", "languages": {"pt-BR": {}, "en": {}},
                  "translations": {"Feito!": {"en": null}, "roxo": {"en": "purple"}}})json");
    ASSERT_TRUE(Translation::LoadFromFile());
    EXPECT_EQ(Translation::GetTranslation("Feito!", "en"), "Feito!");
    EXPECT_EQ(Translation::GetTranslation("roxo", "en"), "purple");
}

TEST_F(TranslationTest, AMissingOrMalformedTableIsRefusedAndTheLoadedOneKept) {
    // Cut-off JSON, a list in place of the table, a list of languages, a number as a text and a
    // number as the key language: each must be refused as a whole.
    for (const char* bad :
         {"{\"translations\": ", "[1, 2]", "{\"languages\": []}",
          "{\"translations\": {\"Feito!\": {\"en\": 3}}}", "{\"keyLanguageCode\": 1}"}) {
        Write(bad);
        // A new capture on each round, so an error logged for an earlier document cannot satisfy
        // the check for this one.
        LogCapture log;
        EXPECT_FALSE(Translation::LoadFromFile()) << bad;
        EXPECT_TRUE(log.ContainsPrefix(LogLevel::Error, "tr: ")) << bad;
        // The translation comes from the table loaded in SetUp, so a failed load must not have
        // replaced any part of it.
        EXPECT_EQ(Translation::GetTranslation("Feito!", "en"), "Done!") << bad;
    }
    fs::remove(dir_ / "tr.json");
    EXPECT_FALSE(Translation::LoadFromFile());
    // A missing file is handled like a malformed one: the three languages loaded earlier are still
    // offered.
    EXPECT_EQ(Translation::GetLanguages().size(), 3u);
}

TEST(TranslationFormatTest, FillsNumberedPlaceholdersAndRejectsMalformedPatterns) {
    // One argument of each kind, at indexes 0 to 2, which makes "{3}" the first index out of
    // range.
    const std::vector<TRValue> args = {std::int64_t{3}, std::string("Tom"), 1.5};
    // An expected nullopt means the whole pattern is refused, not filled in part. Doubled braces
    // come out as single ones, so "{{0}} e }}" gives "{0} e }" without using an argument, while a
    // single unmatched brace is an error.
    const struct {
        const char* pattern;
        std::optional<std::string> expected;
    } cases[] = {
        {"{0} Movimentos", "3 Movimentos"},
        {"Eu, {1}, com {0} e {0}", "Eu, Tom, com 3 e 3"},
        {"{2}", "1.5"},
        {"<color={1}>x</color>", "<color=Tom>x</color>"},
        {"{{0}} e }}", "{0} e }"},
        {"sem nada", "sem nada"},
        {"{3}", std::nullopt},
        {"{0", std::nullopt},
        {"a } b", std::nullopt},
        {"{}", std::nullopt},
        {"{x}", std::nullopt},
        {"{-1}", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Translation::Format(c.pattern, args), c.expected) << c.pattern;
    // A minus sign is fine in a value, though "{-1}" is refused as an index.
    EXPECT_EQ(Translation::Format("{0}", {std::int64_t{-12}}), "-12");
}

TEST_F(TranslationTest, MaintenanceFillsEmptiesAndPrunesTheTable) {
    Translation::AddPhrase("Novo");
    Translation::AddPhrase("Feito!");  // already there: keeps its texts
    // Adds an empty text for each language a phrase lacks, leaving out the key language: "roxo"
    // gains only "es".
    Translation::FillPhrasesWithLanguages();
    // A reference to the live table, so the checks further down see the changes made after this
    // line.
    const auto& t = Translation::Data().translations;
    EXPECT_EQ(t.at("Novo"), (TranslationData::Texts{{"es", ""}, {"en", ""}}));
    EXPECT_EQ(t.at("roxo"), (TranslationData::Texts{{"en", "purple"}, {"es", ""}}));
    EXPECT_EQ(t.at("Feito!").at("en"), "Done!");

    Translation::RemoveEmptyTranslations();
    // Only the empty texts go; the phrase stays in the table with nothing under it.
    EXPECT_TRUE(t.at("Novo").empty());
    EXPECT_EQ(t.at("Feito!"), (TranslationData::Texts{{"en", "Done!"}}));

    // The result counts the phrases removed, "{0} Movimentos" and "Novo". Naming a phrase twice or
    // naming one that is not in the table changes nothing.
    EXPECT_EQ(Translation::RemoveUnusedPhrases({"Feito!", "roxo", "Feito!", "ausente"}), 2);
    std::vector<std::string> left;
    for (const auto& [phrase, texts] : t) left.push_back(phrase);
    EXPECT_EQ(left, (std::vector<std::string>{"Feito!", "roxo"}));
}

TEST(TranslationInEnginesInARow, TheNextEngineLoadsItsOwnTableAndStartsInTheKeyLanguage) {
    // Declared outside the first engine's block because the listener keeps a reference to it.
    // Should the listener outlive that engine, its call would still reach a live variable and show
    // up in the count.
    int changes = 0;
    {
        engine::HeadlessRunner first;
        auto assets = std::make_unique<engine::MemoryAssets>();
        assets->SetText(
            "tr",
            R"({"keyLanguageCode": "pt-BR", "languages": {"pt-BR": {"fullName": "P", "code": "pt-BR"},
            "xx": {"fullName": "X", "code": "xx"}}, "translations": {"Feito!": {"xx": "Fait"}}})");
        // Must come before the first use of Translation, which loads the table from whatever
        // assets are set at that moment.
        engine::Services::SetAssets(std::move(assets));
        // Left registered on purpose: the end of the engine has to clear it.
        Translation::OnLanguageChange().Add([&changes] { ++changes; });
        ASSERT_TRUE(Translation::SetLanguage("xx"));
        ASSERT_EQ(Translation::TR("Feito!", true), "Fait");
    }
    // Created only after the block has destroyed the first engine, so anything left of the old
    // table, language or listeners would show in the checks below.
    engine::HeadlessRunner second;  // the packaged table
    EXPECT_EQ(Translation::GetLanguageCode(), Translation::GetKeyLanguageCode());
    EXPECT_FALSE(Translation::SetLanguage("xx")) << "the first engine's table is gone";
    ASSERT_TRUE(Translation::SetLanguage("en"));
    // The one change is the "xx" of the first engine; the switch to "en" just above did not reach
    // its listener.
    EXPECT_EQ(changes, 1) << "the first engine's listeners are gone";
}

}  // namespace
