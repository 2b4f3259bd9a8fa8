// A shop button's lock, in-use tint and fades.
#include "menus/ShopItem.h"

#include "engine/objects/GameObject.h"

// Sets a shop button's look and blocks its clicks at two levels: SetLocked on the button itself,
// Show and Hide on the whole group.
void ShopItem::SetLocked(bool state) {
    if (padlock) padlock->GetGameObject().SetActive(state);
    if (button) button->interactable = !state;
    if (image) image->color = state ? engine::Color::Black() : engine::Color::White();
}

void ShopItem::MarkSelected(bool state) {
    selected = state;
    if (auto* own = GetComponent<engine::ui::Image>())
        own->color = state ? MARKED : engine::Color::White();
}

engine::Task<> ShopItem::Show(bool immediate) {
    // Reads the lock back from the padlock's own active flag, so SetLocked has to run before Show.
    if (uiGroup) uiGroup->interactable = !(padlock && padlock->GetGameObject().ActiveSelf());
    co_await FadeIn(immediate);
}

engine::Task<> ShopItem::Hide(bool immediate) {
    if (uiGroup) uiGroup->interactable = false;
    co_await FadeOut(immediate);
}
