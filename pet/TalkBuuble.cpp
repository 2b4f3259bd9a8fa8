// The bubble's opening, paging with reading pauses and voice blips, recall and closing.
#include "pet/TalkBuuble.h"

#include <algorithm>

#include "audio/Sfx.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Waits.h"
#include "engine/ui/LayoutRect.h"
#include "i18n/TRComponent.h"

namespace {

using State = vesk::TweenAnimBase::State;

// Plays queued texts in a speech bubble. ShowMessage appends to messageQueue, then
// ShowQueuedMessagesAsync opens the bubble, takes texts from the front, lays each one out, fits
// the body to it and plays its pages in turn. The body and detail tweens found in Awake run
// together for opening and closing, while the text tween brings each page in and out. The steps
// are awaited inside the caller's routine, and the queue is the state they share with Stop and
// with later ShowMessage calls.
vesk::TweenAnimBase* TweenOn(const engine::Handle<engine::ui::Image>& image) {
    return image ? image->GetComponent<vesk::TweenAnimBase>() : nullptr;
}

}  // namespace

double TalkBuuble::ReadingPause(int n) {
    // The share of the five seconds is held between 0.25 and 1: n = 25 gives 0.5 and 2.5 s, n = 5
    // gives 0.1, raised to 0.25 and 1.25 s, and from n = 50 on the pause stays 5 s.
    const float share =
        std::clamp(static_cast<float>(n) / READING_CHARACTERS_PER_UNIT, READING_MIN, READING_MAX);
    return static_cast<double>(share * READING_SECONDS);
}

void TalkBuuble::Awake() {
    if (text) {
        text->SetText("");
        textAnim = text->GetComponent<vesk::TweenAnimBase>();
    }
    buubleAnim = TweenOn(buuble);
    detailAnim = TweenOn(buubleDetail);
}

void TalkBuuble::OnDestroy() {
    Stop();
}

TRComponent* TalkBuuble::Translator() {
    if (!text) return nullptr;
    if (auto* tr = text->GetComponent<TRComponent>()) return tr;
    return text->GetGameObject().AddComponent<TRComponent>();
}

// Clears through the translator if the label already has one, but does not add one as Translator()
// would. A display routine that is still running is not ended here; it finds the queue empty at
// its next check.
void TalkBuuble::Stop() {
    if (TRComponent* tr = text ? text->GetComponent<TRComponent>() : nullptr)
        tr->SetText(std::string(), std::nullopt);
    else if (text)
        text->SetText("");
    messageQueue.clear();
    for (auto* tween : {textAnim.Get(), buubleAnim.Get(), detailAnim.Get()})
        if (tween) tween->Stop();
}

void TalkBuuble::Pause() {
    for (auto* tween : {textAnim.Get(), buubleAnim.Get(), detailAnim.Get()})
        if (tween) tween->Pause();
}

void TalkBuuble::FitBody() {
    if (bodySizes.empty() || !buuble || !text) return;
    auto* body = buuble->GetComponent<engine::ui::LayoutRect>();
    const auto* box = text->GetComponent<engine::ui::LayoutRect>();
    if (!body || !box) return;
    float lineWidth = 0;
    for (const auto& element : text->Elements()) lineWidth += text->ElementAdvance(element);
    // The widest picture stays chosen for several pages, for a line wider than the label's box, or
    // when none is wide enough. With textInset 4, a 50-wide line needs a picture at least 58 wide;
    // the first match is the narrowest because the list is in rising order.
    std::shared_ptr<const engine::gfx::Sprite> chosen = bodySizes.back();
    if (text->PageCount() <= 1 && lineWidth <= box->sizeDelta.x) {
        for (const auto& sprite : bodySizes)
            if (sprite && static_cast<float>(sprite->rect.width) >= lineWidth + 2 * textInset) {
                chosen = sprite;
                break;
            }
    }
    if (!chosen) return;
    buuble->sprite = chosen;
    body->sizeDelta.x = static_cast<float>(chosen->rect.width);
}

engine::Routine TalkBuuble::OpenBuubleCo() {
    if (!buubleAnim || !detailAnim) co_return;
    buubleAnim->startDelay = 0;
    buubleAnim->Play();
    // The detail starts once a quarter of the body's duration has passed: 0.1 s into a 0.4 s
    // tween.
    detailAnim->startDelay = buubleAnim->duration * 0.25f;
    detailAnim->Play();
    // The handles are tested again on every check, because a tween may be destroyed during the
    // wait; that ends the wait instead of leaving it stuck.
    engine::WaitUntil open([this] {
        return !buubleAnim || !detailAnim ||
               (buubleAnim->GetState() == State::COMPLETE &&
                detailAnim->GetState() == State::COMPLETE);
    });
    co_await open;
}

engine::Routine TalkBuuble::CloseBuubleCo() {
    if (!buubleAnim || !detailAnim) co_return;
    buubleAnim->startDelay = 0;
    // Opening left a delay on the detail tween; without this reset it would start closing later
    // than the body.
    detailAnim->startDelay = 0;
    buubleAnim->PlayReverse();
    detailAnim->PlayReverse();
    engine::WaitUntil closed([this] {
        return !buubleAnim || !detailAnim ||
               (buubleAnim->GetState() == State::REVERSE_COMPLETE &&
                detailAnim->GetState() == State::REVERSE_COMPLETE);
    });
    co_await closed;
}

// Leaves messageQueue as it is, so texts not yet shown stay queued.
engine::Routine TalkBuuble::RecalCo() {
    Pause();
    if (textAnim) co_await textAnim->PlayReverseCo();
    co_await CloseBuubleCo();
}

engine::Routine TalkBuuble::ShowMessage(std::vector<TRText> msgs, bool immediate, bool closeLater) {
    if (msgs.empty()) co_return;
    if (immediate) {
        // The old text is animated out before the label is emptied, and the queue is cleared last,
        // so only the new messages remain to be shown.
        Pause();
        if (textAnim) co_await textAnim->PlayReverseCo();
        if (text) text->SetText("");
        messageQueue.clear();
    }
    for (TRText& m : msgs) messageQueue.push_back(std::move(m));
    co_await ShowQueuedMessagesAsync(closeLater);
}

engine::Routine TalkBuuble::ShowQueuedMessagesAsync(bool closeLater) {
    co_await OpenBuubleCo();
    while (!messageQueue.empty()) {
        // A copy, since pop_front destroys the element that front() refers to.
        const TRText next = messageQueue.front();
        messageQueue.pop_front();
        TRComponent* tr = Translator();
        if (!tr || !text) co_return;
        tr->SetText(next);
        // The layout must match the new text before FitBody measures it and the pages are counted.
        text->ForceMeshUpdate();
        FitBody();
        const int pages = std::max(1, text->PageCount());
        for (int i = 0; i < pages; ++i) {
            // pageToDisplay counts from 1, the character index calls from 0.
            text->pageToDisplay = i + 1;
            const int n = text->PageLastCharacterIndex(i) - text->PageFirstCharacterIndex(i);
            PlaySfx("voice0", "voice");
            if (textAnim) co_await textAnim->PlayCo();
            // Without closeLater the last page stays up in the open bubble. The queue is tested
            // after the page's animation, so a message added during it still gets shown.
            if (!closeLater && messageQueue.empty() && i == pages - 1) co_return;
            co_await engine::WaitForSeconds(ReadingPause(n));
            if (textAnim) co_await textAnim->PlayReverseCo();
        }
    }
    co_await CloseBuubleCo();
}
