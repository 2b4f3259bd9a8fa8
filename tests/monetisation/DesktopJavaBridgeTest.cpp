// Tests of the desktop stand-in for the Java bridge: what it records and what it shares.
#include <gtest/gtest.h>

#include "monetisation/DesktopJavaBridge.h"
#include "monetisation/StoreLinks.h"

namespace {

// Drives the desktop Java bridge through the calls of an Android share and checks two results: the
// text handed to the share callback and the log of calls. Handles returned by one call feed the
// next, so the order matters: classes, then an intent, its action and text, then a chooser given
// to the activity. Further tests cover the calls that must throw and the joining of store links.
const char* const kPlayer = "org.ballsort.engine.GamePlayer";

// Each test gets a fresh bridge, so handle numbers and the call log start anew and can be compared
// exactly.
class DesktopJavaBridgeTest : public ::testing::Test {
protected:
    // The calls an Android share sheet needs, in the order the share button makes them.
    void Share(const std::string& text) {
        const JavaRef intentClass = bridge_.FindClass("android.content.Intent");
        const JavaRef playerClass = bridge_.FindClass(kPlayer);
        const JavaRef intent = bridge_.NewObject("android.content.Intent", {});
        // The constant is read through the bridge, not written here, so the lookup itself lands in
        // the log before setAction.
        bridge_.CallMethod(intent, "setAction",
                           {bridge_.GetStaticField(intentClass, "ACTION_SEND")});
        bridge_.CallMethod(intent, "putExtra",
                           {bridge_.GetStaticField(intentClass, "EXTRA_TEXT"), text});
        bridge_.CallMethod(intent, "setType", {std::string("text/plain")});
        // The activity comes from a static field of the player class, whose name the bridge was
        // given when constructed.
        const JavaValue activity = bridge_.GetStaticField(playerClass, "currentActivity");
        const JavaValue chooser =
            bridge_.CallStaticMethod(intentClass, "createChooser", {intent, std::string("Share")});
        // The activity gets the chooser, not the intent, so the bridge has to reach the text
        // through the chooser. std::get throws if the field held something other than a reference.
        bridge_.CallMethod(std::get<JavaRef>(activity), "startActivity", {chooser});
    }

    // Declared before the bridge because the bridge's callback writes to it; members are destroyed
    // in reverse, so the list outlives the bridge.
    std::vector<std::string> shared_;
    DesktopJavaBridge bridge_{kPlayer,
                              [this](const std::string& text) { shared_.push_back(text); }};
};

TEST_F(DesktopJavaBridgeTest, RecordsEveryCallInOrderAndSharesTheIntentsText) {
    Share("Hey, let's play -Tubes- https://example.org/?id=org.tubes");

    EXPECT_EQ(shared_, std::vector<std::string>{
                           "Hey, let's play -Tubes- https://example.org/?id=org.tubes"});
    // Strings are logged in quotes and objects as a kind with a number. The two classes are found
    // first and the intent is #3, then the activity is #4 and the chooser #5. Changing the order
    // of calls in Share changes these numbers.
    const std::vector<std::string> expected = {
        "FindClass android.content.Intent",
        "FindClass org.ballsort.engine.GamePlayer",
        "NewObject android.content.Intent()",
        "GetStaticField android.content.Intent.ACTION_SEND",
        "CallMethod intent#3.setAction(\"android.intent.action.SEND\")",
        "GetStaticField android.content.Intent.EXTRA_TEXT",
        "CallMethod intent#3.putExtra(\"android.intent.extra.TEXT\", "
        "\"Hey, let's play -Tubes- https://example.org/?id=org.tubes\")",
        "CallMethod intent#3.setType(\"text/plain\")",
        "GetStaticField org.ballsort.engine.GamePlayer.currentActivity",
        "CallStaticMethod android.content.Intent.createChooser(intent#3, \"Share\")",
        "CallMethod activity#4.startActivity(intent#5)",
    };
    EXPECT_EQ(bridge_.Calls(), expected);
}

TEST_F(DesktopJavaBridgeTest, FailsLikeThePhoneOnWhatItDoesNotKnow) {
    EXPECT_THROW(bridge_.FindClass("android.app.Nothing"), JavaBridgeError);
    const JavaRef intentClass = bridge_.FindClass("android.content.Intent");
    // The class is known here, so it is the field that is refused.
    EXPECT_THROW(bridge_.GetStaticField(intentClass, "ACTION_VIEW"), JavaBridgeError);
    const JavaRef intent = bridge_.NewObject("android.content.Intent", {});
    // putExtra needs a key and a value; one argument must throw.
    EXPECT_THROW(bridge_.CallMethod(intent, "putExtra", {std::string("only a key")}),
                 JavaBridgeError);
    EXPECT_THROW(bridge_.CallMethod(intent, "startActivity", {intent}), JavaBridgeError)
        << "an intent is no activity";

    // A real activity is fetched, so the next failure comes from the intent alone: its only
    // putExtra threw, leaving it without text.
    const JavaRef activity =
        std::get<JavaRef>(bridge_.GetStaticField(bridge_.FindClass(kPlayer), "currentActivity"));
    EXPECT_THROW(bridge_.CallMethod(activity, "startActivity", {intent}), JavaBridgeError)
        << "nothing to send";
    EXPECT_TRUE(shared_.empty());
    // The very first call threw, yet it heads the log, so a call is recorded before its outcome is
    // known.
    EXPECT_EQ(bridge_.Calls().front(), "FindClass android.app.Nothing")
        << "failed calls are recorded too";
}

TEST(StoreLinksTest, JoinTheGreetingNameAndStorePageWithoutExtraBlanks) {
    StoreLinks links;
    links.webDetailsUrl = "https://store.example/details?id=";
    links.storeAppDetailsUrl = "store://details?id=";
    links.productName = "Tubes";
    links.applicationId = "org.example.tubes";
    // The name is wrapped in hyphens with one blank on either side, and the application id is
    // appended directly to the address.
    EXPECT_EQ(links.ShareText("Ei, vamos jogar"),
              "Ei, vamos jogar -Tubes- https://store.example/details?id=org.example.tubes");
    EXPECT_EQ(links.StoreLink(), "store://details?id=org.example.tubes");
}

}  // namespace
