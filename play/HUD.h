// The level's heads-up display: its number (large, then small), the move counter, the stars and the
// no-solution notice.
#pragma once

#include <memory>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/objects/Component.h"
#include "engine/objects/Event.h"
#include "engine/objects/Handle.h"
#include "engine/objects/TextLabel.h"
#include "engine/ui/Image.h"
#include "i18n/TRComponent.h"
#include "tween/TweenAnimBase.h"

class UISortBallGame;

// Learns everything from the game controller's events and holds no game state of its own.
// The fields are set in the scene; each level text carries a TRComponent, the large one a tween
// that plays its appearance.
class HUD final : public engine::Component {
public:
    static constexpr int STAR_COUNT = 3;

    HUD() = default;

    void OnLevelLoad(int levelIndex);
    // Score 0 fills the first star, 1 two, 2 all three. Throws std::invalid_argument("Star score
    // should be <= 2") above 2.
    void SetStarScore(int score);

    engine::Handle<TRComponent> bigLevelText;
    engine::Handle<TRComponent> smallLevelText;
    engine::Handle<engine::TextLabel> movesText;
    std::vector<engine::Handle<engine::ui::Image>> stars;
    std::shared_ptr<const engine::gfx::Sprite> starEmpty;
    std::shared_ptr<const engine::gfx::Sprite> starFilled;
    // Played forward it shows the notice, backward it hides it.
    engine::Handle<vesk::TweenAnimBase> noMoreMovesAnim;

    bool NoMoreMovesShown() const { return noMoreMovesFlag; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnBigLevelPlayed();
    static void ShowLevelNumber(TRComponent& text, int levelIndex);
    void ShowStars(bool shown);

    engine::Handle<UISortBallGame> uISortBallGame;
    bool noMoreMovesFlag = false;
    engine::ListenerId levelLoadListener = 0;
    engine::ListenerId noMoreMovesListener = 0;
    engine::ListenerId bestMoveListener = 0;
    engine::ListenerId moveCountListener = 0;
};
