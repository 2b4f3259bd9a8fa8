// The share button: sends an invitation with the game's store page through the phone's share sheet.
#pragma once

#include <memory>
#include <string>

#include "engine/objects/Component.h"
#include "engine/routines/Task.h"
#include "monetisation/JavaBridge.h"

// On a clickable button. The invitation is made once, at creation, in the language of that moment.
// A bridge error at creation leaves the button without its click handler; one during a click ends
// that click and goes to the log.
class ShareButton final : public engine::Component {
public:
    // The Java bridge every share button uses; on the desktop a stand-in that copies the text to
    // the clipboard and tells the player so. Tests put a recorder in its place.
    static std::shared_ptr<JavaBridge>& Bridge();

    ShareButton() = default;

    engine::Task<void> OnClick();
    const std::string& ShareText() const { return shareText_; }

    JavaRef intentClass;
    JavaRef playerClass;
    JavaRef intent;

protected:
    void Awake() override;

private:
    std::shared_ptr<JavaBridge> bridge_;
    std::string shareText_;
};
