// A level button's look and its click.
#include "menus/LevelSelectItem.h"

#include <stdexcept>
#include <string>

#include "audio/Sfx.h"
#include "engine/objects/GameObject.h"
#include "play/UISortBallGame.h"

// Dresses one level button with what the page tells it, and loads its level on a click. The index
// is kept from 0 while the label counts from 1. SetLocked only records the lock for clicks, and
// Show applies it to the button, so the lock must be set before Show.
void LevelSelectItem::SetLevel(int levelIndex) {
    currentLevelIndex = levelIndex;
    if (levelText) levelText->SetText(std::to_string(levelIndex + 1));
}

void LevelSelectItem::SetStarScore(int score) {
    if (score > 2) throw std::invalid_argument("Star score should be <= 2");
    // Scores count from 0: a score of 0 fills one star, 2 fills three, and a negative one leaves
    // them all empty.
    for (int i = 0; i < static_cast<int>(stars.size()); ++i)
        if (stars[i]) stars[i]->sprite = i <= score ? filledStar : emptyStar;
}

void LevelSelectItem::SetLocked(bool state) {
    locked = state;
    ShowStars(!state);
    if (padlock) padlock->GetGameObject().SetActive(state);
}

void LevelSelectItem::ShowStars(bool flag) {
    for (auto& star : stars)
        if (star) star->GetGameObject().SetActive(flag);
}

void LevelSelectItem::Highlight(bool state) {
    if (auto* image = GetComponent<engine::ui::Image>())
        image->color = state ? MARKED : engine::Color::White();
}

engine::Task<> LevelSelectItem::Show(bool immediate) {
    if (button) button->interactable = !locked;
    co_await FadeIn(immediate);
}

engine::Task<> LevelSelectItem::Hide(bool immediate) {
    // Switched off before the fade starts, so a button on its way out cannot load its level.
    if (button) button->interactable = false;
    co_await FadeOut(immediate);
}

void LevelSelectItem::OnClicked() {
    PlaySfx("click", "sfx");
    // The load closes the pause menu at once.
    if (uISortBallGame) uISortBallGame->LoadLevel(currentLevelIndex);
}
