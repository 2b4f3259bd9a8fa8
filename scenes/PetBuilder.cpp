// The pet's objects: pictures, places, tweens and wiring of every part, in the game's pixel style.
#include "scenes/PetBuilder.h"

#include <string>

#include "engine/gfx/Graphics.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "engine/routines/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/RichTextLabel.h"
#include "i18n/TRComponent.h"
#include "pet/BigHand.h"
#include "pet/BuyMoveScreen.h"
#include "pet/CallButton.h"
#include "pet/MessageGenerator.h"
#include "pet/Pet.h"
#include "pet/RateUsScreen.h"
#include "pet/TalkBuuble.h"
#include "play/UISortBallGame.h"
#include "scenes/PlayerTap.h"
#include "scenes/UiParts.h"
#include "tween/SpriteSequence.h"
#include "tween/TweenAnimColor.h"
#include "tween/TweenAnimGroupAlpha.h"
#include "tween/TweenAnimPosition.h"
#include "tween/TweenAnimScale.h"
#include "tween/TweenAnimTweenable.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace engine::ui;

namespace {

// Interface colours of the sprite sheets.
constexpr Color INK{0x0e / 255.0f, 0x10 / 255.0f, 0x22 / 255.0f, 1.0f};
constexpr Color CREAM{0xff / 255.0f, 0xf6 / 255.0f, 0xe0 / 255.0f, 1.0f};
// Black at 0.6 alpha: the board under a screen keeps 40% of its brightness.
constexpr Color SHADE{0.0f, 0.0f, 0.0f, 0.6f};

// Canvas units (pixels of the 180 x 320 view), from the lower-left corner.
constexpr float PET_SIZE = 32.0f;
constexpr float PET_X = 22.0f;
// The pet is placed by the middle of its lower edge, so at -32 its picture spans -48 to -16,
// wholly past the left edge. At PET_X it spans 6 to 38, two units short of the bubble's edge at
// 40.
constexpr float PET_OUT_X = -PET_SIZE;
constexpr float PET_Y = PetBuilder::BANNER_HEIGHT + 2.0f;
// The body's pictures come in widths from the narrowest to the widest, a step apart.
constexpr int BUBBLE_NARROWEST = 36;
constexpr int BUBBLE_WIDEST = 116;
constexpr int BUBBLE_WIDTH_STEP = 8;
constexpr Vector2 BUBBLE_SIZE{static_cast<float>(BUBBLE_WIDEST), 40.0f};
constexpr float BUBBLE_X = 40.0f;  // its left edge, beside the pet
constexpr float BUBBLE_PADDING = 6.0f;
constexpr float CALL_SIZE = 24.0f;
// The button's centre, measured from the lower-right corner: 15 units in and 28 + 4 + 12 = 44 up.
// With a size of 24 it leaves 3 units to the right edge and 4 above the banner.
constexpr Vector2 CALL_FROM_RIGHT{-13.0f - 2.0f, PetBuilder::BANNER_HEIGHT + 4.0f + 12.0f};

// Timings, in seconds.
constexpr float SLIDE_SECONDS = 0.35f;
constexpr float BLINK_SECONDS = 0.35f;
constexpr float BUBBLE_SECONDS = 0.25f;
constexpr float PAGE_SECONDS = 0.2f;
constexpr float CALL_FADE_SECONDS = 0.25f;
constexpr float HAND_FADE_SECONDS = 0.25f;
constexpr float HAND_GLIDE_SECONDS = 0.4f;
constexpr float RIPPLE_SECONDS = 0.35f;
constexpr float PANEL_FADE_SECONDS = 0.25f;

// The hand and its ripple draw over the balls and the tube marks.
constexpr int HAND_ORDER = 20;
// One below the hand, so that the ripple spreads under the finger and still over the board.
constexpr int RIPPLE_ORDER = 19;

std::shared_ptr<const engine::gfx::Sprite> Find(const char* sheet, const std::string& name) {
    return engine::gfx::Graphics::FindSprite(sheet, name);
}

// Puts an Image on an object that already has its rectangle, while UiParts::Picture makes a child
// object for it. The sprite may be null: the shade is then a plain coloured area, and the pet gets
// its frames from petSprites.
Image* Picture(LayoutRect* rect, std::shared_ptr<const engine::gfx::Sprite> sprite) {
    auto* image = rect->GetGameObject().AddComponent<Image>();
    image->sprite = std::move(sprite);
    return image;
}

// A wrapping label in a box of its own that follows the language; `text` is the Portuguese key.
RichTextLabel* BoxText(GameObject* parent, const std::string& text, float size, Color color,
                       Vector2 at, Vector2 box) {
    LayoutRect* rect = UiParts::Anchored(parent, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, at, box);
    auto* label = rect->GetGameObject().AddComponent<RichTextLabel>();
    label->fontSize = size;
    label->color = color;
    // Labels stand over panels and buttons, and one that took the pointer would keep a tap from
    // what lies below it.
    label->raycastTarget = false;
    label->horizontalAlignment = HorizontalAlignment::Center;
    label->verticalAlignment = VerticalAlignment::Middle;
    label->SetText(text);
    // Added after SetText, so that the label already holds its key when the component joins it.
    rect->GetGameObject().AddComponent<TRComponent>();
    return label;
}

// Adds a tween that stays still until something plays it. The caller still has to set `to`, the
// value it ends on; the start value is left to the object's state. Tweens with the same groupID on
// one object belong together, and 0 is the group used unless another is named.
template <typename Tween>
Tween* AddTween(GameObject& o, float seconds, Easing::Functions ease, int groupID = 0) {
    auto* tween = o.AddComponent<Tween>();
    tween->autoPlay = false;
    tween->duration = seconds;
    tween->easeFunction = ease;
    tween->groupID = groupID;
    return tween;
}

// ---------------------------------------------------------------- pet and bubble

TalkBuuble* BuildBubble(GameObject* canvas) {
    // The root itself has no picture and keeps its full size. Tail and body are separate children,
    // so that each can grow by its own scale tween.
    LayoutRect* root =
        UiParts::Anchored(canvas, "Bubble", {0, 0}, {0, 0}, {BUBBLE_X, PET_Y + 4.0f}, BUBBLE_SIZE);
    GameObject& rootObject = root->GetGameObject();

    // The tail points at the pet; it grows in a quarter of the body's time after it.
    LayoutRect* tail =
        UiParts::Anchored(&rootObject, "Tail", {0, 0}, {1.0f, 0.5f}, {1.0f, 14.0f}, {8, 10});
    Image* tailImage = Picture(tail, Find("petui", "bubble_tail_left"));
    // The tail's pivot is the middle of its right side, one unit inside the body, so from scale
    // zero it grows out of the body towards the pet.
    tail->GetGameObject().SetLocalScale(engine::Vector3::Zero());
    AddTween<TweenAnimScale>(tail->GetGameObject(), BUBBLE_SECONDS, Easing::Functions::BackEaseOut)
        ->to = engine::Vector3::One();

    LayoutRect* body = UiParts::Anchored(&rootObject, "Body", {0, 0}, {0, 0}, {0, 0}, BUBBLE_SIZE);
    // Starts with the widest picture, the one that matches BUBBLE_SIZE; the narrower ones are
    // handed over in bodySizes below.
    Image* bodyImage = Picture(body, Find("petui", "bubble_" + std::to_string(BUBBLE_WIDEST)));
    // The body's pivot is its lower-left corner, so it unfolds up and to the right, away from the
    // pet.
    body->GetGameObject().SetLocalScale(engine::Vector3::Zero());
    AddTween<TweenAnimScale>(body->GetGameObject(), BUBBLE_SECONDS, Easing::Functions::BackEaseOut)
        ->to = engine::Vector3::One();

    // Padding on both sides: 116 - 12 = 104 wide and 40 - 12 = 28 high.
    const Vector2 textBox{BUBBLE_SIZE.x - 2 * BUBBLE_PADDING, BUBBLE_SIZE.y - 2 * BUBBLE_PADDING};
    // The text begins as INK with zero alpha and its colour tween ends on full INK, so only the
    // alpha changes and the words fade in without a shift of hue.
    RichTextLabel* label =
        BoxText(&body->GetGameObject(), "", 7.0f, {INK.r, INK.g, INK.b, 0.0f}, {}, textBox);
    // A message too long for the box is split into pages that are shown in turn, instead of
    // running out of the bubble.
    label->overflow = TextOverflow::Page;
    // Held at the body's left edge, so that the body can narrow to a short message around it.
    label->horizontalAlignment = HorizontalAlignment::Left;
    auto* box = label->GetComponent<LayoutRect>();
    // BoxText centred the box in its parent. Anchor and pivot both move to the middle of the left
    // side, so the text starts 6 units from the body's left edge whatever the body's width: 6 to
    // 110 in the widest one.
    box->anchorMin = box->anchorMax = {0, 0.5f};
    box->pivot = {0, 0.5f};
    box->anchoredPosition = {BUBBLE_PADDING, 0};
    AddTween<TweenAnimColor>(label->GetGameObject(), PAGE_SECONDS, Easing::Functions::Linear)->to =
        INK;

    auto* bubble = rootObject.AddComponent<TalkBuuble>();
    bubble->buuble = bodyImage;
    bubble->buubleDetail = tailImage;
    bubble->text = label;
    // Widths 36, 44 and so on up to 116 inclusive, eleven pictures from narrow to wide. The sheet
    // must hold one for each step, so a change to the three width constants needs matching
    // pictures.
    for (int width = BUBBLE_NARROWEST; width <= BUBBLE_WIDEST; width += BUBBLE_WIDTH_STEP)
        bubble->bodySizes.push_back(Find("petui", "bubble_" + std::to_string(width)));
    bubble->textInset = BUBBLE_PADDING;
    return bubble;
}

// The pet starts out of view at the left and slides in along its own height: only x differs
// between its place and the slide's target.
Pet* BuildPet(GameObject* canvas) {
    LayoutRect* rect = UiParts::Anchored(canvas, "Pet", {0, 0}, {0.5f, 0}, {PET_OUT_X, PET_Y},
                                         {PET_SIZE, PET_SIZE});
    GameObject& o = rect->GetGameObject();
    // No picture yet, since the frames are handed over in petSprites below. Taps pass through the
    // pet to whatever is under it.
    Picture(rect, nullptr)->raycastTarget = false;

    auto* slide = AddTween<TweenAnimPosition>(o, SLIDE_SECONDS, Easing::Functions::QuadEaseOut);
    slide->to = {PET_X, PET_Y, 0};

    // The blink runs over idle, eyes shut, half open and back to idle.
    auto* sequence = o.AddComponent<SpriteSequence>();
    // Group 1 keeps the blink apart from the slide in group 0, so that playing one group on this
    // object does not start the other.
    auto* blink =
        AddTween<vesk::TweenAnimTweenable>(o, BLINK_SECONDS, Easing::Functions::Linear, 1);
    blink->to = 1.5f;

    auto* pet = o.AddComponent<Pet>();
    // Three frames for each pet, one pet after another, so frame f of pet i is at 3 * i + f: the
    // "blink" frame of pet 2 is at 7. Both the order of the names and the count of three are part
    // of that layout.
    for (int i = 0; i < MessageGenerator::PET_COUNT; ++i)
        for (const char* frame : {"idle", "blink", "half"})
            pet->petSprites.push_back(Find("pets", "pet_" + std::to_string(i) + "_" + frame));
    pet->spriteSequence = sequence;
    pet->blinkAnim = blink;
    return pet;
}

// ---------------------------------------------------------------- call button and hand

CallButton* BuildCallButton(GameObject* canvas) {
    LayoutRect* rect = UiParts::Anchored(canvas, "Call Button", {1, 0}, {0.5f, 0.5f},
                                         CALL_FROM_RIGHT, {CALL_SIZE, CALL_SIZE});
    GameObject& o = rect->GetGameObject();
    // The group lets one alpha tween fade ring, loading picture and button together. The tween
    // ends on 0, so playing it forwards hides them.
    o.AddComponent<CanvasGroup>();
    AddTween<TweenAnimGroupAlpha>(o, CALL_FADE_SECONDS, Easing::Functions::QuadEaseOut)->to = 0.0f;

    // A ring that keeps pulsing behind the button, so that it reads as something to press.
    Image* ring = UiParts::Picture(&o, "Ripple", "petui", "call_ripple", {});
    ring->raycastTarget = false;
    Image* loadImage = UiParts::Picture(&o, "Loading", "hand", "call_load_0", {});
    loadImage->raycastTarget = false;
    auto* button = UiParts::Picture(&o, "Button", "hand", "call_button", {})
                       ->GetGameObject()
                       .AddComponent<Button>();

    auto* call = o.AddComponent<CallButton>();
    // Frames 0 to 7 in playing order; the loading picture above already shows frame 0.
    for (int i = 0; i < 8; ++i)
        call->loadSprites.push_back(Find("hand", "call_load_" + std::to_string(i)));
    call->button = button;
    call->loadImage = loadImage;
    // The ring pulses forever, out and back.
    auto* pulse =
        AddTween<TweenAnimScale>(ring->GetGameObject(), 0.8f, Easing::Functions::QuadEaseInOut);
    // The pulse runs from this scale to 1.05 in 0.8 seconds and back in another 0.8, a full beat
    // every 1.6 seconds.
    ring->GetGameObject().SetLocalScale({0.8f, 0.8f, 1});
    pulse->to = {1.05f, 1.05f, 1};
    pulse->loops = 0;
    pulse->loopMode = vesk::TweenAnimBase::LoopMode::Yoyo;
    // Undoes AddTween's default: the ring needs no one to start it, unlike the other tweens built
    // here.
    pulse->autoPlay = true;
    return call;
}

// Hand and ripple are sprites in the world and not canvas elements, so that they can stand at the
// board's balls and tubes. Each is an object of its own, linked through `circle`.
BigHand* BuildHand() {
    GameObject* ripple = GameObject::Create("Hand Ripple");
    auto* rippleRenderer = ripple->AddComponent<engine::SpriteRenderer>();
    rippleRenderer->SetSprite(Find("hand", "ripple"));
    rippleRenderer->SetSortingOrder(RIPPLE_ORDER);
    // The ripple's object stays active and is hidden by its zero scale alone.
    ripple->SetLocalScale(engine::Vector3::Zero());
    AddTween<TweenAnimScale>(*ripple, RIPPLE_SECONDS, Easing::Functions::QuadEaseOut)->to = {
        1.6f, 1.6f, 1};
    // Growth and fade last equally long, so the ring is fully clear just as it reaches its largest
    // size, 1.6.
    auto* rippleFade =
        AddTween<TweenAnimColor>(*ripple, RIPPLE_SECONDS, Easing::Functions::QuadEaseIn);
    rippleFade->to = {1, 1, 1, 0};

    GameObject* o = GameObject::Create("Big Hand");
    // Off until Build switches it on, so that BigHand wakes with its sprites and circle already
    // set.
    o->SetActive(false);
    auto* renderer = o->AddComponent<engine::SpriteRenderer>();
    renderer->SetSortingOrder(HAND_ORDER);
    // Clear at first; the colour tween below brings it to opaque white, which shows the sprite in
    // its own colours.
    renderer->SetColor({1, 1, 1, 0});
    auto* glide =
        AddTween<TweenAnimPosition>(*o, HAND_GLIDE_SECONDS, Easing::Functions::QuadEaseInOut);
    glide->waitMode =
        vesk::TweenAnimBase::WaitMode::Unaffected;  // a glide starts where the hand stands
    AddTween<TweenAnimColor>(*o, HAND_FADE_SECONDS, Easing::Functions::Linear)->to = Color::White();
    auto* hand = o->AddComponent<BigHand>();
    for (int i = 0; i < 4; ++i) hand->sprites.push_back(Find("hand", "hand_" + std::to_string(i)));
    hand->circle = ripple;
    return hand;
}

// ---------------------------------------------------------------- screens

// A screen over the whole view: a shade that takes every tap, and a panel in the middle.
GameObject* Screen(GameObject* canvas, const char* name, const char* panelSprite, const char* title,
                   RichTextLabel** titleLabel) {
    LayoutRect* root = UiParts::Filling(canvas, name);
    GameObject& o = root->GetGameObject();
    // The whole screen, shade and panel alike, hangs under this group, so one tween from 0 to 1
    // fades it in. FadedIn later reads that same tween to tell when the screen can be seen.
    o.AddComponent<CanvasGroup>()->alpha = 0.0f;
    AddTween<TweenAnimGroupAlpha>(o, PANEL_FADE_SECONDS, Easing::Functions::QuadEaseOut)->to = 1.0f;
    LayoutRect* shade = UiParts::Filling(&o, "Shade");
    Picture(shade, nullptr)->color = SHADE;
    Image* panel = UiParts::Picture(&o, "Panel", "petui", panelSprite, {0, 16});
    RichTextLabel* label = BoxText(&panel->GetGameObject(), title, 10.0f, INK, {0, 38}, {128, 18});
    // Only a caller that changes its title later needs the label; the others pass null.
    if (titleLabel) *titleLabel = label;
    // Returns the panel, since the buttons go on it. The screen's root, which holds the group and
    // its fade, is the panel's parent.
    return &panel->GetGameObject();
}

BuyMoveScreen* BuildBuyMoves(GameObject* canvas) {
    RichTextLabel* title = nullptr;
    // The title's key has a {0} slot for a number, so its label is asked back and kept in
    // titleText.
    GameObject* panel = Screen(canvas, "Buy Moves", "panel_buy_moves", "{0} Movimentos", &title);
    Button* coin = UiParts::ButtonOn(panel, "Coin Button", "button_wide_gold", {0, 6});
    // Digits and an icon: "!" keeps the scene's start-up translation off this label.
    RichTextLabel* price = UiParts::Text(&coin->GetGameObject(), "!", 10.0f, INK);
    Button* video = UiParts::ButtonOn(panel, "Video Button", "button_wide_green", {0, -22});
    UiParts::Text(&video->GetGameObject(), "Assistir vídeo", 8.0f, INK);
    Button* close = UiParts::ButtonOn(panel, "Close Button", "button_round_red", {66, 44});
    UiParts::Picture(&close->GetGameObject(), "Icon", "ui", "icon_close", {0, 1})->raycastTarget =
        false;

    // The component goes on the root beside the fade tween, not on the panel, so GetComponent
    // below finds the fade that Screen added.
    GameObject& o = *panel->Parent();
    auto* screen = o.AddComponent<BuyMoveScreen>();
    screen->titleText = title;
    screen->panelAnim = o.GetComponent<TweenAnimGroupAlpha>();
    screen->coinPriceText = price;
    screen->coinButton = coin;
    screen->videoButton = video;
    // The captured pointer stays within one hierarchy: both buttons are descendants of the object
    // that holds the screen.
    coin->onClick.Add([screen] { screen->OnCoin(); });
    close->onClick.Add([screen] { screen->OnClose(); });
    return screen;
}

RateUsScreen* BuildRateUs(GameObject* canvas) {
    GameObject* panel = Screen(canvas, "Rate Us", "panel_rate_us", "Poderia nos avaliar?", nullptr);
    Button* ok = UiParts::ButtonOn(panel, "Rate Button", "button_wide_green", {0, 8});
    UiParts::Text(&ok->GetGameObject(), "Avaliar agora", 8.0f, INK);
    Button* later = UiParts::ButtonOn(panel, "Later Button", "button_small", {-24, -22});
    UiParts::Text(&later->GetGameObject(), "Mais tarde", 6.0f, INK);
    Button* never = UiParts::ButtonOn(panel, "Never Button", "button_small", {24, -22});
    UiParts::Text(&never->GetGameObject(), "Nunca", 6.0f, INK);

    // As with the buy-moves screen, the component joins the root, where its fade is.
    GameObject& o = *panel->Parent();
    auto* screen = o.AddComponent<RateUsScreen>();
    screen->panelAnim = o.GetComponent<TweenAnimGroupAlpha>();
    ok->onClick.Add([screen] { screen->OnOK(); });
    later->onClick.Add([screen] { screen->OnLater(); });
    never->onClick.Add([screen] { screen->OnNever(); });
    return screen;
}

}  // namespace

// Makes every part first, then links them through the pet's fields, and only then lets them wake.
// The returned pet is the way to all the others.
Pet* PetBuilder::Build() {
    // Built inactive and switched on at the end: every part reads its scene fields when it wakes.
    GameObject* canvas = UiParts::CanvasRoot("Pet Canvas", CANVAS_ORDER);
    canvas->SetActive(false);

    BigHand* hand = BuildHand();
    // Drawn in this order: the screens shade the board, and the pet with its bubble stays bright
    // over the shade, since it talks the player through them.
    BuyMoveScreen* buyMoves = BuildBuyMoves(canvas);
    RateUsScreen* rateUs = BuildRateUs(canvas);
    TalkBuuble* bubble = BuildBubble(canvas);
    Pet* pet = BuildPet(canvas);
    CallButton* call = BuildCallButton(canvas);
    // These links have to be set before the activation below, or the pet would wake with them
    // still null.
    pet->talkBuuble = bubble;
    pet->bigHand = hand;
    pet->callButton = call;
    pet->buyMoveScreen = buyMoves;
    pet->rateUsScreen = rateUs;

    // The hand lies outside the canvas and so needs its own switch. It goes first, so that it is
    // already up when the pet wakes.
    hand->GetGameObject().SetActive(true);
    canvas->SetActive(true);
    return pet;
}

namespace {

// True when the screen is active and its fade has run to the end. A finished fade on a screen that
// is switched off does not count, and neither does a missing tween.
bool FadedIn(const vesk::TweenAnimBase* panel) {
    return panel && panel->GetGameObject().ActiveInHierarchy() &&
           panel->GetState() == vesk::TweenAnimBase::State::COMPLETE;
}

}  // namespace

// Reaches the screen by a tap on the call button or, below FIRST_LEVEL_INDEX, by the call that
// such a tap would make; both ways then share the wait for the fade.
engine::Task<bool> PetBuilder::OpenBuyMoves() {
    Pet* pet = engine::Objects::FindObjectOfType<Pet>();
    const UISortBallGame* game = engine::Objects::FindObjectOfType<UISortBallGame>();
    // Checked before the first wait: without one of these parts the screen could never come up.
    if (!pet || !game || !pet->callButton || !pet->buyMoveScreen) co_return false;
    CallButton& call = *pet->callButton;
    if (game->CurrentLevelIndex() >= CallButton::FIRST_LEVEL_INDEX) {
        // The button takes the loading picture's place once the level's solver has answered.
        engine::WaitUntil ready([&call] {
            // The first tween on the button's root is the group's fade; the endless pulse sits on
            // the ring's own object, so it cannot hold up this wait. A button still fading, or not
            // yet interactable, is not ready for a tap.
            const auto* fade = call.GetComponent<vesk::TweenAnimBase>();
            return call.button && call.button->GetGameObject().ActiveInHierarchy() &&
                   call.button->interactable &&
                   (!fade || fade->GetState() != vesk::TweenAnimBase::State::RUNNING);
        });
        co_await ready;
        // False means that the button has no place on the screen. Ending here avoids waiting for a
        // screen that nothing has called.
        const bool tapped = co_await PlayerTap::Tap(call.button->GetGameObject());
        if (!tapped) co_return false;
    } else {
        pet->OnCallPressed();  // no call button on the first levels yet: the call it would make
    }
    const BuyMoveScreen& screen = *pet->buyMoveScreen;
    // The wait has no time limit of its own, so the opener returns true or goes on waiting.
    engine::WaitUntil shown([&screen] { return FadedIn(screen.panelAnim.Get()); });
    co_await shown;
    co_return true;
}

engine::Task<bool> PetBuilder::OpenRateUs() {
    Pet* pet = engine::Objects::FindObjectOfType<Pet>();
    if (!pet || !pet->rateUsScreen) co_return false;
    // Started as the pet's own routine and not awaited, so that this opener can end with the fade
    // even if the question still waits for its answer.
    pet->StartRoutine(pet->AskRateUsCo());
    const RateUsScreen& screen = *pet->rateUsScreen;
    engine::WaitUntil shown([&screen] { return FadedIn(screen.panelAnim.Get()); });
    co_await shown;
    co_return true;
}
