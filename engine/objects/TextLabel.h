// A text label: the text of an object and a notification when it changes; drawn labels derive from
// it.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Event.h"

namespace engine {

// Headless by itself (it draws nothing); the drawing layer's rich-text label derives from it and
// lays out again in OnTextChanged. Start-up actions, the loading text and translation work
// through this base.
class TextLabel : public Component {
public:
    TextLabel() = default;

    const std::string& Text() const { return text_; }
    // Notifies only when the text differs from the current one.
    void SetText(std::string text) {
        if (text == text_) return;
        text_ = std::move(text);
        OnTextChanged();
        textChanged_.Invoke(text_);
    }
    Event<const std::string&>& TextChanged() { return textChanged_; }

protected:
    virtual void OnTextChanged() {}

private:
    std::string text_;
    Event<const std::string&> textChanged_;
};

}  // namespace engine
