// One level button of level select: its number, stars, padlock and green mark, and the load on
// click.
#pragma once

#include <memory>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/objects/Handle.h"
#include "engine/routines/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "menus/FadingItem.h"

class LevelSelectItem final : public FadingItem {
public:
    LevelSelectItem() = default;

    // levelIndex counts from 0; the label shows it counted from 1.
    void SetLevel(int levelIndex);
    // Lights stars 0 to score; throws std::invalid_argument("Star score should be <= 2") above 2.
    void SetStarScore(int score);
    void SetLocked(bool state);
    void ShowStars(bool flag);
    // Green for the level to play next.
    void Highlight(bool state);
    engine::Task<> Show(bool immediate = false);
    engine::Task<> Hide(bool immediate = false);
    void OnClicked() override;

    int CurrentLevelIndex() const { return currentLevelIndex; }
    bool Locked() const { return locked; }

    // Set by the scene.
    engine::Handle<engine::ui::RichTextLabel> levelText;
    std::shared_ptr<const engine::gfx::Sprite> filledStar;
    std::shared_ptr<const engine::gfx::Sprite> emptyStar;
    std::vector<engine::Handle<engine::ui::Image>> stars;
    engine::Handle<engine::ui::Image> padlock;

private:
    int currentLevelIndex = 0;
    bool locked = true;
};
