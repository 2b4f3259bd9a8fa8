// A game started with an unreadable translation table runs in the key phrases and logs why.
#include <gtest/gtest.h>

#include <memory>

#include "core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/platform/MemoryAssets.h"
#include "engine/platform/Services.h"
#include "i18n/Translation.h"

TEST(BrokenTableTest, TheGameRunsOnAnEmptyTableThatRefusesEveryLanguage) {
    engine::HeadlessRunner runner;  // its services and translation state go with it
    auto assets = std::make_unique<engine::MemoryAssets>();
    assets->SetText("tr", R"({"keyLanguageCode": "pt-BR", "languages": {"en": )");
    engine::Services::SetAssets(std::move(assets));

    LogCapture log;
    EXPECT_EQ(Translation::TR("Feito!", true), "Feito!");  // the first use loads the table
    EXPECT_TRUE(log.ContainsPrefix(LogLevel::Error, "tr: "));
    EXPECT_FALSE(Translation::SetLanguage("en"));
    EXPECT_FALSE(Translation::SetLanguage("pt-BR"));
    EXPECT_TRUE(Translation::GetLanguages().empty());
    EXPECT_EQ(Translation::GetTranslation("Nível {0}", "en"), "Nível {0}");
}
