// The game controller: the level on screen, its moves, undos, coins, hints and events.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/IndexMove.h"
#include "core/SortBallGameLevelGenerator.h"
#include "core/SortBallModel.h"
#include "core/SortBallModelSolver.h"
#include "engine/objects/Component.h"
#include "engine/objects/Event.h"
#include "engine/objects/Handle.h"
#include "play/EnableMove.h"
#include "play/GameSave.h"
#include "play/LevelSolve.h"

class UITube;
class UIBall;

// One per main scene. Owns the board and the tube and ball views it clones; every other screen
// finds it at its creation and subscribes to its events. Everything here runs on the main thread
// except the level's solve, which runs on a worker and hands its result over through LevelSolve.
class UISortBallGame final : public engine::Component {
public:
    using EnableMove = ::EnableMove;

    static constexpr int MAX_UNDO = 5;

    UISortBallGame();

    // --- operations
    void LoadLevel(int levelIndex);
    void Restart();
    void NextLevel(bool retryCurrentLevel);
    // Throws std::invalid_argument("Invalid move.") when the board rule forbids the move.
    void MoveBall(int fromTubeIndex, int toTubeIndex);
    void Undo();
    bool CanMove(int fromTubeIndex, int toTubeIndex) const;
    std::optional<std::vector<IndexMove>> GetValidMoves() const;
    bool IsEndGame() const;
    std::span<const TubeModel> Tubes() const;
    const std::vector<engine::Handle<UITube>>& UiTubes() const { return uiTubes; }

    int SelectedTubeIndex() const { return selectedTubeIndex; }
    // Raises tubeSelectedEvent, also when the value does not change.
    void SetSelectedTubeIndex(int value);

    EnableMove& GetEnableMove() { return enableMove; }
    void DisableUndo();
    void EnableUndo();
    void UndoStateChanged();

    // Both hold the total at the ends of the 32-bit range rather than wrap.
    void AddCoins(int value);
    void SubCoins(int value);
    int Coins() const { return currentCoin; }
    int CurrentNumberOfMoves() const { return numberOfMoves; }
    int CurrentLevelIndex() const { return currentLevelIndex; }
    // 2 within the level's best move count, 1 below one and a half times it, else 0.
    static int CalculateStarScore(int numberOfMoves, int bestNumberOfMoves);

    void SetBallSkin(int colorIndex, bool useSkin);
    void SetPetIndex(int petIndex);

    void Init();
    void SetupSolver();
    // A solver over the live board and the level's finished cache; null until the solve ends.
    SortBallModelSolver* Solver();
    // Whether the level's solve is still at work on its worker, its answer not yet handed over.
    bool IsSolving() const { return levelSolve->IsRunning(); }
    void ShowNextBestMove();
    // Called by the tube view once the winning ball has landed.
    void UIEndGame();

    // --- events (raised on the main thread)
    engine::Event<int> levelLoadEvent;
    engine::Event<int> coinChangedEvent;
    engine::Event<int, int> moveCountEvent;     // moves, best move count of the level
    engine::Event<bool, int> undoStateChanged;  // undo enabled, undos left
    engine::Event<const std::vector<IndexMove>&> bestMoveEvent;
    engine::Event<> noMoreMovesEvent;
    engine::Event<int> tubeSelectedEvent;
    engine::Event<> modelLevelCompleteEvent;
    engine::Event<> levelCompleteEvent;
    engine::Event<int, bool> ballSkinChanged;

    // Set by the scene: the objects cloned for each tube and each ball.
    engine::Handle<UITube> tubeTemplate;
    engine::Handle<UIBall> ballTemplate;
    // Set by the scene for a start on a given level (the command line's); else the saved level.
    std::optional<int> startLevel;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ChooseLanguage();
    void DropUnknownLevels(int levelCount);
    // A win is saved the moment it happens: its completion record, the next level unlocked and
    // the coins it earns (before any doubling), so closing the game before the level complete
    // screen has credited them loses nothing. The screen has read the level's record as it
    // stood before the win from modelLevelCompleteEvent, and still credits the award with
    // AddCoins and NextLevel, which save the same outcome again.
    void RecordWin();
    // A won board asks for no more hints: its solve's tables (megabytes on a big level) go back to
    // the system at once rather than when the next level replaces them. Playing the level again
    // solves it again, in milliseconds.
    void ForgetSolve();
    void LayOutBoard(const GameSave::Data& data);
    void LogMoves(const std::vector<CanonicalMove>& moves);

    SortBallModel sortBallModel;
    // The solve of the current level, shared with its worker thread; see LevelSolve.
    std::shared_ptr<LevelSolve> levelSolve;
    std::unique_ptr<SortBallModelSolver> solver;
    int selectedTubeIndex = -1;
    EnableMove enableMove;
    std::vector<engine::Handle<UITube>> uiTubes;
    std::vector<IndexMove> moveList;
    int currentLevelIndex = -1;
    SortBallGameLevelGenerator* generator = nullptr;
    SortBallGameLevelGenerator::SortBallLevelConfig currentLevel{};
    int currentCoin = 0;
    int undoRemaining = MAX_UNDO;
    int numberOfMoves = 0;
    bool undoEnabled = true;
};
