// The HUD's answers to the controller's events: level number, moves against the best, stars,
// notice.
#include "play/HUD.h"

#include <stdexcept>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "play/GameSave.h"
#include "play/UISortBallGame.h"

namespace {

void SetShown(const engine::Component* c, bool shown) {
    if (c) c->GetGameObject().SetActive(shown);
}

}  // namespace

void HUD::Awake() {
    uISortBallGame = engine::Objects::FindObjectOfType<UISortBallGame>();
    SetShown(bigLevelText.Get(), false);
    SetShown(smallLevelText.Get(), false);
    UISortBallGame* game = uISortBallGame.Get();
    // Without a controller there is nothing to listen to, and both labels stay hidden.
    if (!game) return;
    levelLoadListener =
        game->levelLoadEvent.Add([this](int levelIndex) { OnLevelLoad(levelIndex); });
    // The flag remembers that the notice is up, so the next best move plays it backwards once and
    // later ones leave it alone.
    noMoreMovesListener = game->noMoreMovesEvent.Add([this] {
        if (noMoreMovesAnim) noMoreMovesAnim->Play();
        noMoreMovesFlag = true;
    });
    bestMoveListener = game->bestMoveEvent.Add([this](const std::vector<IndexMove>&) {
        // A position with a solution again takes the notice away.
        if (!noMoreMovesFlag) return;
        noMoreMovesFlag = false;
        if (noMoreMovesAnim) noMoreMovesAnim->PlayReverse();
    });
    moveCountListener = game->moveCountEvent.Add([this](int current, int best) {
        if (movesText) movesText->SetText(std::to_string(current) + "/" + std::to_string(best));
    });
}

// The listeners capture this, so they must go before the HUD does. The controller may already be
// gone, in which case there is nothing to remove them from.
void HUD::OnDestroy() {
    if (UISortBallGame* game = uISortBallGame.Get()) {
        game->levelLoadEvent.Remove(levelLoadListener);
        game->noMoreMovesEvent.Remove(noMoreMovesListener);
        game->bestMoveEvent.Remove(bestMoveListener);
        game->moveCountEvent.Remove(moveCountListener);
    }
}

void HUD::OnLevelLoad(int levelIndex) {
    // The new level starts without the notice; clearing the flag also keeps its first best move
    // from playing the reverse.
    noMoreMovesFlag = false;
    if (noMoreMovesAnim) noMoreMovesAnim->Stop();
    SetShown(smallLevelText.Get(), false);
    ShowStars(false);
    if (!bigLevelText) return;
    ShowLevelNumber(*bigLevelText, levelIndex);
    // The big number plays its animation first, and OnBigLevelPlayed then swaps in the small one.
    // With no animation the swap happens at once.
    auto* appear = bigLevelText->GetComponent<vesk::TweenAnimBase>();
    if (!appear) {
        OnBigLevelPlayed();
        return;
    }
    // Drops a callback left by a level load whose animation had not finished; otherwise
    // OnBigLevelPlayed would be added a second time.
    appear->onComplete.Clear();
    appear->onComplete.Add([this] { OnBigLevelPlayed(); });
    appear->Stop();
    appear->Play();
}

void HUD::OnBigLevelPlayed() {
    if (bigLevelText) {
        if (auto* appear = bigLevelText->GetComponent<vesk::TweenAnimBase>())
            appear->onComplete.Clear();
    }
    SetShown(bigLevelText.Get(), false);
    UISortBallGame* game = uISortBallGame.Get();
    if (!game) return;
    if (smallLevelText) ShowLevelNumber(*smallLevelText, game->CurrentLevelIndex());
    const auto& done = GameSave::Instance().data.levelCompletedInfo;
    const auto record = done.find(game->CurrentLevelIndex());
    // A level with no record keeps its stars hidden, as OnLevelLoad left them.
    if (record == done.end()) return;
    const int best =
        SortBallGameLevelGenerator::Instance().Level(game->CurrentLevelIndex()).bestMoveCount;
    // The sprites are chosen before the stars are shown, so the previous level's score is not put
    // back on screen.
    SetStarScore(UISortBallGame::CalculateStarScore(record->second.numberOfMoves, best));
    ShowStars(true);
}

void HUD::ShowLevelNumber(TRComponent& text, int levelIndex) {
    // Shown first: a translator that has not woken yet would forget a text given before.
    text.GetGameObject().SetActive(true);
    // Indexes count from 0, so level index 0 reads "Nível 1". Widening to 64 bits before adding 1
    // keeps the largest index from overflowing.
    text.SetText("Nível {0}", std::vector<TRValue>{static_cast<std::int64_t>(levelIndex) + 1});
}

void HUD::SetStarScore(int score) {
    // The score is the index of the last filled star, not a count: 0 fills one, 2 fills three, and
    // a negative score fills none.
    if (score > 2) throw std::invalid_argument("Star score should be <= 2");
    // Every star is emptied first, because a lower score than last time would otherwise leave old
    // ones filled.
    for (const auto& star : stars)
        if (star) star->sprite = starEmpty;
    for (int i = 0; i <= score && i < static_cast<int>(stars.size()); ++i)
        if (stars[i]) stars[i]->sprite = starFilled;
}

void HUD::ShowStars(bool shown) {
    for (const auto& star : stars) SetShown(star.Get(), shown);
}
