// Level select: the catalogue in pages of 25 buttons, arrows between pages, a home button.
#pragma once

#include <vector>

#include "engine/objects/Handle.h"
#include "engine/routines/Task.h"
#include "engine/ui/Button.h"
#include "menus/LevelSelectItem.h"
#include "menus/SubmenuBase.h"

// A submenu of the pause menu. Every display opens on the page of the highest unlocked level.
// A page change fades the buttons out and the new page in; presses that come while the buttons
// are still fading out join that change, presses during the fade in only click.
class LevelSelect final : public SubmenuBase {
public:
    static constexpr int ITEMS_PER_PAGE = 25;

    LevelSelect() = default;

    engine::Task<> Show(MenuBase* last = nullptr, bool immediate = false) override;
    // Also clears the page, so that the next display fills it afresh.
    engine::Task<> Hide(bool immediate = false) override;

    engine::Task<> UpdateView(bool firstView = false);
    void UpdateButtons();
    engine::Task<> OnLeftButton();
    engine::Task<> OnRightButton();
    engine::Task<> OnHomeButton();

    int CurrentPage() const { return currentPage; }
    int PageCount() const { return nPages; }
    // A page refresh is under way.
    bool Refreshing() const { return updateViewTask.IsValid() && !updateViewTask.IsDone(); }

    // Set by the scene: at least ITEMS_PER_PAGE buttons in reading order.
    std::vector<engine::Handle<LevelSelectItem>> items;
    engine::Handle<engine::ui::Button> leftButton;
    engine::Handle<engine::ui::Button> rightButton;

protected:
    void Awake() override;

private:
    // Moves to `page` (while changes are allowed) and refreshes, joining a refresh under way.
    engine::Task<> ChangePage(int page);
    int HomePage() const;

    int currentPage = 0;
    int nPages = 0;
    engine::Task<> updateViewTask;
    bool canChangePage = true;
};
