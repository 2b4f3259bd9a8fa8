// Tests of the share button and the store page on the headless engine with a recording bridge.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/RecordingLinkOpener.h"
#include "engine/platform/Services.h"
#include "engine/sound/Audio.h"
#include "engine/sound/RecorderSoundBackend.h"
#include "engine/ui/Button.h"
#include "i18n/Translation.h"
#include "monetisation/DesktopJavaBridge.h"
#include "monetisation/ShareButton.h"
#include "monetisation/ShareNotice.h"
#include "monetisation/StorePage.h"

namespace {

const char* const kPlayer = "org.example.Player";

// The desktop stand-in, which can be told to fail one operation as a phone without a sharing app
// would.
class FlakyBridge final : public JavaBridge {
public:
    explicit FlakyBridge(DesktopJavaBridge::ShareHandler share)
        : inner_(kPlayer, std::move(share)) {}

    // Empty means nothing fails. The values that take effect are FindClass and currentActivity,
    // the two names passed to Fail.
    std::string failOn;  // "FindClass", "GetStaticField" ...

    std::string PlayerClassName() const override { return kPlayer; }
    JavaRef FindClass(const std::string& name) override {
        // Throws before the inner bridge is reached, so a failed lookup does not appear in
        // Calls().
        Fail("FindClass");
        return inner_.FindClass(name);
    }
    JavaRef NewObject(const std::string& name, const std::vector<JavaValue>& args) override {
        return inner_.NewObject(name, args);
    }
    JavaValue GetStaticField(JavaRef c, const std::string& field) override {
        // Limited to this one field: ACTION_SEND and EXTRA_TEXT are read while the button is
        // created and must still succeed, so that the error strikes during a click.
        if (field == "currentActivity") Fail("currentActivity");
        return inner_.GetStaticField(c, field);
    }
    JavaValue CallMethod(JavaRef o, const std::string& method,
                         const std::vector<JavaValue>& args) override {
        return inner_.CallMethod(o, method, args);
    }
    JavaValue CallStaticMethod(JavaRef c, const std::string& method,
                               const std::vector<JavaValue>& args) override {
        return inner_.CallStaticMethod(c, method, args);
    }
    const std::vector<std::string>& Calls() const { return inner_.Calls(); }

private:
    void Fail(const char* what) const {
        if (failOn == what) throw JavaBridgeError("no activity found to handle the intent");
    }

    DesktopJavaBridge inner_;
};

class ShareButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::sound::Audio::SetBackend(sound_);
        previousBridge_ = ShareButton::Bridge();
        ShareButton::Bridge() = bridge_;
        StorePage::Links().productName = "Tubes";
        StorePage::Links().applicationId = "org.example.tubes";
        StorePage::Links().webDetailsUrl = "https://store.example/details?id=";
        StorePage::Links().storeAppDetailsUrl = "store://details?id=";
        // A fatal failure here makes GoogleTest skip the test body, while TearDown still runs.
        ASSERT_TRUE(Translation::LoadFromFile());
    }
    void TearDown() override {
        // The test bridge's share handler captures this fixture; left in the static slot, it would
        // point at a destroyed object.
        ShareButton::Bridge() = previousBridge_;
        engine::sound::Audio::SetBackend(nullptr);
        // Tests switch the language, and others expect Portuguese texts without setting it.
        Translation::SetLanguage("pt-BR");
    }

    // Creation does the bridge setup at once, so a test that wants it to fail or to use another
    // bridge must arrange that before calling this.
    engine::ui::Button* MakeButton() {
        engine::GameObject* o = engine::GameObject::Create("share");
        auto* button = o->AddComponent<engine::ui::Button>();
        o->AddComponent<ShareButton>();
        return button;
    }
    // Stepping 0.25 s outlasts the 0.2 s between click and sheet, so the share has happened or
    // failed on return.
    void Click(engine::ui::Button* button) {
        button->onClick.Invoke();
        runner_.StepSeconds(0.25);
    }

    engine::HeadlessRunner runner_{0.05f};
    std::shared_ptr<engine::sound::RecorderSoundBackend> sound_ =
        std::make_shared<engine::sound::RecorderSoundBackend>();
    std::vector<std::string> shared_;
    std::shared_ptr<FlakyBridge> bridge_ =
        std::make_shared<FlakyBridge>([this](const std::string& text) { shared_.push_back(text); });
    std::shared_ptr<JavaBridge> previousBridge_;
    LogCapture log_;
};

// The text is fixed at creation: the switch to Spanish before the clicks changes neither the
// invitation nor the chooser's title.
TEST_F(ShareButtonTest, TwoClicksShareTheSameInvitationInTheLanguageOfItsCreation) {
    ASSERT_TRUE(Translation::SetLanguage("en"));
    engine::ui::Button* button = MakeButton();
    const std::string english =
        "Hey, let's play -Tubes- https://store.example/details?id=org.example.tubes";
    EXPECT_EQ(button->GetComponent<ShareButton>()->ShareText(), english);
    ASSERT_TRUE(Translation::SetLanguage("es"));

    Click(button);
    Click(button);
    EXPECT_EQ(shared_, (std::vector<std::string>{english, english}));
    // The first eight calls belong to creation, the last six to two clicks of three calls each.
    // intent#3 is built once and reused, while each click gets a new chooser, #5 and then #6.
    const std::vector<std::string> expected = {
        "FindClass android.content.Intent",
        "FindClass org.example.Player",
        "NewObject android.content.Intent()",
        "GetStaticField android.content.Intent.ACTION_SEND",
        "CallMethod intent#3.setAction(\"android.intent.action.SEND\")",
        "GetStaticField android.content.Intent.EXTRA_TEXT",
        "CallMethod intent#3.putExtra(\"android.intent.extra.TEXT\", \"" + english + "\")",
        "CallMethod intent#3.setType(\"text/plain\")",
        "GetStaticField org.example.Player.currentActivity",
        "CallStaticMethod android.content.Intent.createChooser(intent#3, \"Share\")",
        "CallMethod activity#4.startActivity(intent#5)",
        "GetStaticField org.example.Player.currentActivity",
        "CallStaticMethod android.content.Intent.createChooser(intent#3, \"Share\")",
        "CallMethod activity#4.startActivity(intent#6)",
    };
    EXPECT_EQ(bridge_->Calls(), expected);
    ASSERT_EQ(sound_->History().size(), 2u);
    EXPECT_EQ(sound_->History().front().clip, "Sfx/click");
}

TEST_F(ShareButtonTest, TheSheetOpensOnlyAFifthOfASecondAfterTheClick) {
    engine::ui::Button* button = MakeButton();
    button->onClick.Invoke();
    runner_.StepSeconds(0.15);
    EXPECT_TRUE(shared_.empty());
    // Brings the total to 0.25 s, past the 0.2 s mark that 0.15 s had not reached.
    runner_.StepSeconds(0.1);
    EXPECT_EQ(shared_.size(), 1u);
    // rfind with position 0 matches at the start alone, which makes it a prefix test.
    EXPECT_EQ(shared_.front().rfind("Ei, vamos jogar -Tubes- ", 0), 0u) << shared_.front();
}

TEST_F(ShareButtonTest, ABridgeErrorAtCreationLeavesTheButtonWithoutItsClick) {
    bridge_->failOn = "FindClass";
    engine::ui::Button* button = MakeButton();
    EXPECT_TRUE(log_.ContainsPrefix(LogLevel::Error, "Share button without the share sheet: "));
    EXPECT_TRUE(button->onClick.Empty());
}

TEST_F(ShareButtonTest, ABridgeErrorDuringAClickEndsThatClickAndIsLogged) {
    engine::ui::Button* button = MakeButton();
    // Set after creation, so the click listener is already in place.
    bridge_->failOn = "currentActivity";
    Click(button);
    EXPECT_TRUE(shared_.empty());
    const auto entries =
        log_.Entries();  // "Task <the click's task> failed: <the bridge's message>"
    // The entry begins with a task name that the test does not fix, so its ending is compared.
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const LogEntry& e) {
        return e.level == LogLevel::Error &&
               e.text.ends_with("failed: no activity found to handle the intent");
    }));
    bridge_->failOn.clear();
    Click(button);
    // One and not two, because the failed click shared nothing.
    EXPECT_EQ(shared_.size(), 1u) << "the game carries on";
}

TEST_F(ShareButtonTest, OnTheDesktopTheInvitationGoesToTheClipboardWithANotice) {
    ShareButton::Bridge() = previousBridge_;  // the desktop's own
    engine::ui::Button* button = MakeButton();
    Click(button);
    EXPECT_EQ(engine::Services::GetClipboard().GetText(),
              button->GetComponent<ShareButton>()->ShareText());
    ShareNotice* notice = ShareNotice::Instance();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsShown());
    runner_.StepSeconds(ShareNotice::SHOW_SECONDS);
    EXPECT_FALSE(notice->IsShown());
}

TEST(StorePageTest, OpensTheStoreAppsPageOfTheGameThroughTheLinkOpener) {
    engine::HeadlessRunner runner;
    auto opener = std::make_unique<engine::RecordingLinkOpener>();
    // Ownership moves to Services on the next line; this raw pointer is kept to read the record
    // afterwards.
    engine::RecordingLinkOpener* links = opener.get();
    engine::Services::SetLinkOpener(std::move(opener));
    StorePage::Links().storeAppDetailsUrl = "store://details?id=";
    StorePage::Links().applicationId = "org.example.tubes";
    StorePage::Open();
    EXPECT_EQ(links->Opened(), std::vector<std::string>{"store://details?id=org.example.tubes"});
}

}  // namespace
