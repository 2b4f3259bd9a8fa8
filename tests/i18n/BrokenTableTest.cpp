// A game started with an unreadable translation table runs in the key phrases and logs why.
#include "i18n/Translation.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/Log.h"
#include "core/Resources.h"

namespace fs = std::filesystem;

TEST(BrokenTableTest, TheGameRunsOnAnEmptyTableThatRefusesEveryLanguage) {
    const fs::path dir = fs::temp_directory_path() / ("ballsort-broken-tr-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "tr.json") << R"({"keyLanguageCode": "pt-BR", "languages": {"en": )";
    Resources::SetRoot(dir);

    LogCapture log;
    EXPECT_EQ(Translation::TR("Feito!", true), "Feito!");  // the first use loads the table
    EXPECT_TRUE(log.ContainsPrefix(LogLevel::Error, "tr: "));
    EXPECT_FALSE(Translation::SetLanguage("en"));
    EXPECT_FALSE(Translation::SetLanguage("pt-BR"));
    EXPECT_TRUE(Translation::GetLanguages().empty());
    EXPECT_EQ(Translation::GetTranslation("Nível {0}", "en"), "Nível {0}");
    fs::remove_all(dir);
}
