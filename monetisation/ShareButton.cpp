// Building the share intent at creation and starting the share sheet on a click.
#include "monetisation/ShareButton.h"

#include "audio/Sfx.h"
#include "core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Services.h"
#include "engine/routines/Forget.h"
#include "engine/routines/Waits.h"
#include "engine/ui/Button.h"
#include "i18n/Translation.h"
#include "monetisation/DesktopJavaBridge.h"
#include "monetisation/ShareNotice.h"
#include "monetisation/StorePage.h"

namespace {

// Shares the invitation by building an Android send intent through the Java bridge once in
// Awake(), then wrapping it in a chooser at each click. The click handler is attached only after
// the whole intent has been built, so OnClick() can count on the class references and the intent
// being there.
const char* const kIntent = "android.content.Intent";

// The desktop's share sheet: the clipboard, and a notice that says so.
void ShareOnDesktop(const std::string& text) {
    if (!engine::Services::GetClipboard().SetText(text)) {
        Log::Warning("Cannot copy the invitation to the clipboard");
        return;
    }
    // Reached only after a successful copy, since the notice tells the player the text is on the
    // clipboard. Without a notice in the scene the copy still stands.
    if (ShareNotice* notice = ShareNotice::Instance()) notice->Show();
}

}  // namespace

// Returns the shared pointer itself by reference, so assigning to it replaces the bridge. Each
// button keeps its own copy from Awake(): a replacement reaches only buttons that wake afterwards.
std::shared_ptr<JavaBridge>& ShareButton::Bridge() {
    static std::shared_ptr<JavaBridge> bridge =
        std::make_shared<DesktopJavaBridge>("org.ballsort.engine.GamePlayer", ShareOnDesktop);
    return bridge;
}

void ShareButton::Awake() {
    shareText_ = StorePage::Links().ShareText(Translation::TR("Ei, vamos jogar", true));
    bridge_ = Bridge();
    try {
        intentClass = bridge_->FindClass(kIntent);
        playerClass = bridge_->FindClass(bridge_->PlayerClassName());
        intent = bridge_->NewObject(kIntent, {});
        bridge_->CallMethod(intent, "setAction",
                            {bridge_->GetStaticField(intentClass, "ACTION_SEND")});
        bridge_->CallMethod(intent, "putExtra",
                            {bridge_->GetStaticField(intentClass, "EXTRA_TEXT"), shareText_});
        bridge_->CallMethod(intent, "setType", {std::string("text/plain")});
    } catch (const std::exception& e) {  // the bridge's own errors, or a value of the wrong kind
        Log::Error(std::string("Share button without the share sheet: ") + e.what());
        return;
    }
    if (auto* button = GetComponent<engine::ui::Button>())
        button->onClick.Add([this] { engine::Forget(OnClick()); });
}

engine::Task<void> ShareButton::OnClick() {
    PlaySfx("click", "sfx");
    co_await engine::WaitForSeconds(0.2);
    // Read afresh at each click, because Android may recreate the activity during the game's life.
    // If the field holds something other than an object reference, std::get throws below and the
    // sheet is not started.
    const JavaValue activity = bridge_->GetStaticField(playerClass, "currentActivity");
    const std::vector<JavaValue> chooserArgs = {intent, std::string("Share")};
    const JavaValue chooser = bridge_->CallStaticMethod(intentClass, "createChooser", chooserArgs);
    const std::vector<JavaValue> startArgs = {chooser};
    bridge_->CallMethod(std::get<JavaRef>(activity), "startActivity", startArgs);
}
