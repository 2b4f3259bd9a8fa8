// Level select's pages: filling them from the saved game, and the arrows, home and back buttons.
#include "menus/LevelSelect.h"

#include "audio/Sfx.h"
#include "core/SortBallGameLevelGenerator.h"
#include "play/GameSave.h"
#include "play/UISortBallGame.h"

// Spreads the levels over pages of buttons that are reused for each page. Show picks the page of
// the saved level, fills it through UpdateView and then brings the menu up; the arrows and the
// home button go through ChangePage. currentPage, updateViewTask and canChangePage tie these
// together: a refresh reads currentPage only after the old buttons are gone, and holds further
// changes off until the new ones have appeared.
void LevelSelect::Awake() {
    SubmenuBase::Awake();
    const int count = SortBallGameLevelGenerator::Instance().Count();
    // Rounds up, so a partly filled last page counts: 51 levels give (51 + 24) / 25 = 3 pages.
    nPages = (count + ITEMS_PER_PAGE - 1) / ITEMS_PER_PAGE;
}

int LevelSelect::HomePage() const {
    return GameSave::Instance().data.levelIndex / ITEMS_PER_PAGE;
}

engine::Task<> LevelSelect::Show(MenuBase* last, bool immediate) {
    currentPage = HomePage();
    UpdateButtons();
    updateViewTask = UpdateView(true);
    // UpdateView clears updateViewTask as its last step, so a copy is awaited instead of the
    // member.
    engine::Task<> filling = updateViewTask;
    co_await filling;
    co_await MenuBase::Show(last, immediate);
}

engine::Task<> LevelSelect::Hide(bool immediate) {
    // The menu goes first, so its buttons do not blank out while it is still in view.
    co_await MenuBase::Hide(immediate);
    std::vector<engine::Task<>> hiding;
    for (auto& item : items)
        if (item) hiding.push_back(item->Hide(true));
    for (auto& task : hiding) co_await task;
}

void LevelSelect::UpdateButtons() {
    if (leftButton) leftButton->interactable = currentPage > 0;
    // Pages count from 0, so the last is nPages - 1; with no pages at all this arrow is off as
    // well.
    if (rightButton) rightButton->interactable = currentPage < nPages - 1;
}

engine::Task<> LevelSelect::UpdateView(bool firstView) {
    std::vector<engine::Task<>> hiding;
    for (int i = 0; i < ITEMS_PER_PAGE && i < static_cast<int>(items.size()); ++i)
        hiding.push_back(items[i]->Hide(firstView));
    for (auto& task : hiding) co_await task;

    // The page is read only now: a change made while the buttons faded out is the one shown.
    canChangePage = false;
    const GameSave::Data& data = GameSave::Instance().data;
    const SortBallGameLevelGenerator& catalogue = SortBallGameLevelGenerator::Instance();
    const int first = currentPage * ITEMS_PER_PAGE;
    std::vector<engine::Task<>> showing;
    for (int i = 0; i < ITEMS_PER_PAGE && i < static_cast<int>(items.size()); ++i) {
        LevelSelectItem& item = *items[i];
        const int level = first + i;
        // With levelIndex 30, level 30 is open and 31 is locked. SetLocked also turns the stars on
        // for an open level, so ShowStars has to follow it to hide them on one not yet completed.
        item.SetLocked(data.levelIndex < level);
        if (level >= catalogue.Count()) continue;  // past the catalogue: stays hidden
        item.SetLevel(level);
        const auto record = data.levelCompletedInfo.find(level);
        if (record != data.levelCompletedInfo.end()) {
            item.SetStarScore(UISortBallGame::CalculateStarScore(
                record->second.numberOfMoves, catalogue.Level(level).bestMoveCount));
            item.ShowStars(true);
        } else {
            item.ShowStars(false);
        }
        item.Highlight(level == data.levelIndex);
        showing.push_back(item.Show(firstView));
    }
    for (auto& task : showing) co_await task;
    canChangePage = true;
    updateViewTask = {};
}

// A press during the fade out only changes currentPage, and the running refresh picks it up: two
// quick presses from page 0 lead straight to page 2, whose first level index is 50. During the
// fade in the page stays, and the call just waits for the refresh to end.
engine::Task<> LevelSelect::ChangePage(int page) {
    if (canChangePage) currentPage = page;
    UpdateButtons();
    if (!Refreshing()) updateViewTask = UpdateView(false);
    engine::Task<> refreshing = updateViewTask;
    co_await refreshing;
}

engine::Task<> LevelSelect::OnLeftButton() {
    PlaySfx("click", "sfx");
    if (currentPage > 0) co_await ChangePage(currentPage - 1);
}

engine::Task<> LevelSelect::OnRightButton() {
    PlaySfx("click", "sfx");
    if (currentPage < nPages - 1) co_await ChangePage(currentPage + 1);
}

engine::Task<> LevelSelect::OnHomeButton() {
    PlaySfx("click", "sfx");
    const int home = HomePage();
    // Unlike the arrows, a home press during the fade in returns at once instead of waiting for
    // the refresh.
    if (currentPage != home && canChangePage) co_await ChangePage(home);
}
