// The pet's speech bubble: opens, shows messages page by page with reading pauses, and closes.
#pragma once

#include <deque>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "i18n/TRText.h"
#include "tween/TweenAnimBase.h"

class TRComponent;

// Main thread. The display routines never run on the bubble's own object: the caller (the pet)
// runs them inside its own routines, so stopping the caller freezes the display where it stands.
class TalkBuuble final : public engine::Component {
public:
    static constexpr float READING_CHARACTERS_PER_UNIT = 50.0f;
    static constexpr float READING_MIN = 0.25f;
    static constexpr float READING_MAX = 1.0f;
    static constexpr float READING_SECONDS = 5.0f;

    // The pause after a page whose first and last characters are n indexes apart.
    static double ReadingPause(int n);

    engine::Routine ShowMessage(std::vector<TRText> msgs, bool immediate, bool closeLater);
    engine::Routine ShowQueuedMessagesAsync(bool closeLater);
    engine::Routine OpenBuubleCo();
    engine::Routine CloseBuubleCo();
    engine::Routine RecalCo();
    // Back to idle at once: empty label, empty queue, tweens at rest.
    void Stop();
    void Pause();

    const std::deque<TRText>& MessageQueue() const { return messageQueue; }

    // Set by the scene.
    engine::Handle<engine::ui::Image> buuble;
    engine::Handle<engine::ui::Image> buubleDetail;
    engine::Handle<engine::ui::RichTextLabel> text;
    // Pictures of the body from narrowest to widest: a message that fits on one line gets the
    // narrowest that holds it with `textInset` on each side, any other the widest. None: the
    // body keeps its picture and size.
    std::vector<std::shared_ptr<const engine::gfx::Sprite>> bodySizes;
    float textInset = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    TRComponent* Translator();
    // Sizes the body to the message just laid out in the label.
    void FitBody();

    std::deque<TRText> messageQueue;
    engine::Handle<vesk::TweenAnimBase> buubleAnim;
    engine::Handle<vesk::TweenAnimBase> detailAnim;
    engine::Handle<vesk::TweenAnimBase> textAnim;
};
