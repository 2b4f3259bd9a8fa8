// Platform services: the data folder's XDG rule, the device language, links, random numbers,
// swapping.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/platform/DesktopLinkOpener.h"
#include "engine/platform/MemoryAssets.h"
#include "engine/platform/RecordingLinkOpener.h"
#include "engine/platform/Services.h"
#include "tests/support/ScratchFolder.h"

using engine::Application;
using engine::Services;
using engine::SystemLanguage;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv final {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string before the change, because setenv and unsetenv may
        // invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value means the variable is to be absent during the test, which differs from
        // being set to an empty string.
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        // An empty optional records that the variable did not exist before, so it is removed
        // rather than set to "".
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would restore the variable a second time, possibly over a value set in between.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Just the pointer is kept, so the name must outlive this object; the tests here pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

class Platform : public ::testing::Test {
protected:
    engine::HeadlessRunner runner;
};

TEST_F(Platform, TheDataFolderFollowsTheXdgRule) {
    // Stays in force for the whole test, while the XDG values below live in inner blocks so that
    // each is undone before the next is set.
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(Application::DefaultDataFolder("com.example.game"), "/data/xdg/com.example.game");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/path");  // not absolute: ignored
        EXPECT_EQ(Application::DefaultDataFolder("com.example.game"),
                  "/home/player/.local/share/com.example.game");
    }
    // With the variable absent the result is the same as with a relative path: the folder under
    // HOME.
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(Application::DefaultDataFolder("id"), "/home/player/.local/share/id");
}

TEST_F(Platform, AnOverriddenDataFolderIsCreatedAndEndsWithASeparator) {
    const ScratchFolder scratch("ballsort-data-");
    const auto dir = scratch / "sub";
    Services::App().SetDataFolder(dir);
    // The folder was given without a trailing separator, and comes back with exactly one added.
    EXPECT_EQ(Services::App().DataFolder(), dir.string() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}

TEST_F(Platform, TheDeviceLanguageComesFromTheLocale) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // The language part decides and the region does not: "pt_BR.UTF-8" and "es_ES" each map by
    // their first two letters. "C" and an empty locale name no language and give Unknown.
    for (const Case& c :
         {Case{"pt_BR.UTF-8", SystemLanguage::Portuguese}, Case{"es_ES", SystemLanguage::Spanish},
          Case{"en_US.UTF-8", SystemLanguage::English}, Case{"C", SystemLanguage::Unknown},
          Case{"", SystemLanguage::Unknown}})
        EXPECT_EQ(Application::LanguageFromLocale(c.locale), c.language) << c.locale;
    // LC_ALL overrides the other locale variables, so the result does not depend on the machine
    // that runs the test.
    ScopedEnv all("LC_ALL", "es_MX.UTF-8");
    EXPECT_EQ(Services::App().DeviceLanguage(), SystemLanguage::Spanish);
    // An explicitly set language wins over the environment, which still says Spanish here.
    Services::App().SetDeviceLanguage(SystemLanguage::Portuguese);
    EXPECT_EQ(Services::App().DeviceLanguage(), SystemLanguage::Portuguese);
}

TEST_F(Platform, OnlyWebMailAndStoreLinksGoToTheDesktopOpener) {
    for (const char* ok :
         {"https://example.com/page?id=1", "http://example.com", "market://details?id=com.x"})
        EXPECT_TRUE(engine::DesktopLinkOpener::IsAllowed(ok)) << ok;
    // Covers a scheme outside the list, text shaped like a command-line option, a scheme with
    // nothing after it, a space, a line break and an empty string.
    for (const char* refused :
         {"file:///etc/passwd", "-h", "https://", "https://a b", "https://x\n--help", ""})
        EXPECT_FALSE(engine::DesktopLinkOpener::IsAllowed(refused)) << refused;
    LogCapture log;
    engine::DesktopLinkOpener opener;
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Link refused: file:///etc/passwd"));
}

TEST_F(Platform, ServicesCanBeSwappedForFakesAndAreResetByTheNextRunner) {
    auto links = std::make_unique<engine::RecordingLinkOpener>();
    // Taken before the move, since the unique_ptr is null afterwards. It may be used only while
    // this opener is installed, so nothing reads through it after the reset.
    engine::RecordingLinkOpener* recorder = links.get();
    Services::SetLinkOpener(std::move(links));
    auto assets = std::make_unique<engine::MemoryAssets>();
    assets->SetText("tr", "{}");
    Services::SetAssets(std::move(assets));
    Services::Links().Open("https://example.com");
    EXPECT_EQ(recorder->Opened(), (std::vector<std::string>{"https://example.com"}));
    EXPECT_EQ(Services::GetAssets().LoadText("tr"), "{}");
    // A missing text gives nullopt, so callers can tell it from a text that exists but is empty.
    EXPECT_EQ(Services::GetAssets().LoadText("missing"), std::nullopt);
    Services::ResetToDefaults();
    // Compares the type and not the address, because a new opener could be allocated where the old
    // one was.
    EXPECT_EQ(dynamic_cast<engine::RecordingLinkOpener*>(&Services::Links()), nullptr);
}

TEST_F(Platform, TheRandomSourceRepeatsForASeedAndKeepsToItsRanges) {
    engine::Random& random = Services::GetRandom();
    random.Seed(7);
    const float first = random.Range(1.0f, 4.0f);
    random.Seed(7);
    // Exact float equality is right here: the same seed must give the same sequence, bit for bit.
    EXPECT_EQ(random.Range(1.0f, 4.0f), first);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const float f = random.Range(1.0f, 4.0f);
        EXPECT_GE(f, 1.0f);
        // The two overloads treat the upper bound differently: a float may equal it, while an int
        // stays below it, so Range(0, 3) gives 0, 1 or 2.
        EXPECT_LE(f, 4.0f);
        const int n = random.Range(0, 3);
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 3);
        sawLow |= n == 0;
        sawHigh |= n == 2;
    }
    // Both ends of the int range must turn up. With 2000 draws over three values, an even source
    // practically cannot miss one.
    EXPECT_TRUE(sawLow && sawHigh);
    // Equal bounds are allowed for ints and give that bound, although the upper bound is normally
    // excluded.
    EXPECT_EQ(random.Range(5, 5), 5);
}

}  // namespace
