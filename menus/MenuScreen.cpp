// Opening the pause menu on its first menu, closing it with every menu inside, and the closes by
// the game.
#include "menus/MenuScreen.h"

#include "core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "engine/routines/Forget.h"
#include "play/UISortBallGame.h"

void MenuScreen::Awake() {
    MenuBase::Awake();
    anim->duration *= 2;
    for (engine::GameObject* child : GetGameObject().Children()) {
        MenuBase* menu = child->GetComponent<MenuBase>();
        if (!menu) Log::Warning("MenuScreen: the child " + child->Name() + " carries no menu");
        children.emplace_back(menu);
    }
    uiSortBallGame = engine::Objects::FindObjectOfType<UISortBallGame>();
    if (!uiSortBallGame) return;
    levelLoadListener =
        uiSortBallGame->levelLoadEvent.Add([this](int) { engine::Forget(Hide(true)); });
    levelCompleteListener =
        uiSortBallGame->levelCompleteEvent.Add([this] { engine::Forget(Hide(true)); });
}

void MenuScreen::OnDestroy() {
    if (UISortBallGame* game = uiSortBallGame.Get()) {
        game->levelLoadEvent.Remove(levelLoadListener);
        game->levelCompleteEvent.Remove(levelCompleteListener);
    }
}

engine::Task<> MenuScreen::Show(MenuBase* lastMenu, bool immediate) {
    for (const engine::Handle<MenuBase>& child : children)
        if (MenuBase* menu = child.Get()) co_await menu->Hide(true);
    if (!children.empty()) {
        if (MenuBase* first = children.front().Get()) co_await first->Show(nullptr, immediate);
    }
    co_await MenuBase::Show(lastMenu, immediate);
}

engine::Task<> MenuScreen::Hide(bool immediate) {
    co_await MenuBase::Hide(immediate);
    // Straight off, not through their Hide: the next opening starts clean, and no `last` is
    // followed.
    for (const engine::Handle<MenuBase>& child : children)
        if (MenuBase* menu = child.Get()) menu->GetGameObject().SetActive(false);
}
