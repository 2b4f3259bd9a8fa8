// The pause menu over the board: its direct children are the other menus, the first one shown on
// opening.
#pragma once

#include <vector>

#include "engine/objects/Event.h"
#include "engine/objects/Handle.h"
#include "menus/MenuBase.h"

class UISortBallGame;

// Knows its menus only as the menus found on its direct child objects, in child order; every
// direct child is expected to carry one. A level load or a win closes it at once, without a fade.
class MenuScreen final : public MenuBase {
public:
    MenuScreen() = default;

    engine::Task<> Show(MenuBase* last = nullptr, bool immediate = false) override;
    engine::Task<> Hide(bool immediate = false) override;
    // The back key belongs to the menu shown inside it.
    void OnEscapePressed() override {}

    const std::vector<engine::Handle<MenuBase>>& Children() const { return children; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::Handle<MenuBase>> children;
    engine::Handle<UISortBallGame> uiSortBallGame;
    engine::ListenerId levelLoadListener = 0;
    engine::ListenerId levelCompleteListener = 0;
};
