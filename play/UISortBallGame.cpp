// The game controller: level loading, moves, undo, coins, the level's solve and its hints.
#include "play/UISortBallGame.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/LargeBuffer.h"
#include "core/Log.h"
#include "core/StartupTrace.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Services.h"
#include "engine/routines/HandOff.h"
#include "engine/routines/WorkerThreads.h"
#include "i18n/Translation.h"
#include "play/GameSave.h"
#include "play/LevelProgress.h"
#include "play/TubeLayout.h"
#include "play/UIBall.h"
#include "play/UITube.h"
#include "play/WinAward.h"
#include "util/Init.h"

namespace {

// Balls of a new level start above the top of the view and fall into their tubes.
constexpr float BALL_START_Y = 12.0f;

// An active copy of a template (templates rest inactive); null when it cannot be made.
template <typename T>
T* CloneActive(const engine::Handle<T>& original, engine::Vector3 position) {
    // A template handle that no longer resolves gives null here, and a failed copy gives null
    // below, so LayOutBoard has a single result to test for both.
    if (!original) return nullptr;
    engine::GameObject* copy = vesk::Init::Instantiate(original->GetGameObject(), position,
                                                       engine::Quaternion::Identity());
    if (!copy) return nullptr;
    copy->SetActive(true);
    return copy->GetComponent<T>();
}

// Every language other than Spanish and Portuguese falls to "en", so the code is never empty and
// ChooseLanguage can use it both as the first choice and as the fallback.
std::string DeviceLanguageCode() {
    switch (engine::Services::App().DeviceLanguage()) {
        case engine::SystemLanguage::Spanish:
            return "es";
        case engine::SystemLanguage::Portuguese:
            return "pt-BR";
        default:
            return "en";
    }
}

}  // namespace

UISortBallGame::UISortBallGame() : levelSolve(std::make_shared<LevelSolve>()) {}

// ---------------------------------------------------------------- life cycle

void UISortBallGame::Awake() {
    Translation::RegisterInit();
    vesk::Init::SceneInit();
    ChooseLanguage();
    StartupTrace::Step("save and language");
    // Taken here rather than before the first frame: other components may load a level first.
    generator = &SortBallGameLevelGenerator::Instance();
}

// The saved code wins over the device's. With nothing saved on a Portuguese device, "pt-BR" is
// shown and stored; with a saved code the table lacks, the device's language is shown and the
// stored code is left alone.
void UISortBallGame::ChooseLanguage() {
    GameSave& save = GameSave::Instance();
    std::string code = save.data.langCode;
    if (code.empty()) code = DeviceLanguageCode();
    if (!Translation::SetLanguage(code)) {
        // A broken or older table says nothing about the player's choice: the saved code stays,
        // to be used again once the table has it; this run shows the device's language.
        const std::string device = DeviceLanguageCode();
        Log::Warning("tr.json has no language \"" + Log::Excerpt(code) + "\"; showing \"" + device +
                     "\" this time, the saved choice is kept.");
        Translation::SetLanguage(device);
    }
    // Tests the stored field rather than `code`, so a choice already in the save is never
    // overwritten by the device's language.
    if (save.data.langCode.empty()) save.data.langCode = code;
    save.Save();
}

void UISortBallGame::DropUnknownLevels(int levelCount) {
    GameSave& save = GameSave::Instance();
    const int dropped = LevelProgress::DropUnknownLevels(save.data, levelCount);
    // Nothing was dropped, so the save is not written again.
    if (dropped == 0) return;
    Log::Warning("Dropped " + std::to_string(dropped) +
                 " completion records of levels outside the catalogue of " +
                 std::to_string(levelCount) + " levels.");
    save.Save();
}

// Needs `generator`, which Awake sets. The empty catalogue is ruled out first because the clamp
// below needs count - 1 to be at least 0.
void UISortBallGame::Start() {
    const int count = generator->Count();
    if (count == 0) {
        Log::Error("The level catalogue is empty: there is no level to play.");
        return;
    }
    DropUnknownLevels(count);
    // A start level set by the scene takes precedence over the saved one, and it goes through the
    // same range check.
    int level = startLevel.value_or(GameSave::Instance().data.levelIndex);
    if (level < 0 || level >= count) {
        // A save file from a longer catalogue, or edited by hand: open the nearest level.
        Log::Warning("Level index " + std::to_string(level) + " is not in the catalogue of " +
                     std::to_string(count) + " levels.");
        // With 100 levels, a stored 120 opens level 99 and a stored -3 opens level 0.
        level = std::clamp(level, 0, count - 1);
    }
    LoadLevel(level);
    StartupTrace::Step("level dealt");
    StartupTrace::StepAtNextPresent(StartupTrace::BOARD_PRESENT);
}

void UISortBallGame::OnDestroy() {
    // The worker's closure holds its own share of the LevelSolve, so a solve still finishing its
    // step does not depend on this controller's pointer.
    levelSolve->CancelRunning();
}

// ---------------------------------------------------------------- levels

void UISortBallGame::LoadLevel(int levelIndex) {
    // Dealing the same level again keeps its solve, finished or running. A different level must
    // forget it before Init, whose SetupSolver would otherwise find the old level's cache and
    // start nothing. currentLevelIndex begins at -1, so the first valid level counts as a change.
    if (levelIndex != currentLevelIndex) {
        currentLevelIndex = levelIndex;
        ForgetSolve();
    }
    Init();
}

void UISortBallGame::Restart() {
    LoadLevel(currentLevelIndex);
}

// The result is recorded and saved before LoadLevel, because Init sets numberOfMoves to 0 and
// reads currentCoin back from the save. `retryCurrentLevel` only picks which level is dealt next;
// the finished one is recorded either way.
void UISortBallGame::NextLevel(bool retryCurrentLevel) {
    GameSave& save = GameSave::Instance();
    const int next = LevelProgress::RecordFinishedLevel(save.data, currentLevelIndex, numberOfMoves,
                                                        currentCoin, generator->Count());
    save.Save();
    LoadLevel(retryCurrentLevel ? currentLevelIndex : next);
}

void UISortBallGame::Init() {
    GameSave& save = GameSave::Instance();
    // The running total restarts from the saved one. AddCoins and SubCoins change only
    // currentCoin, so what they did counts after a new deal only if it was saved before.
    currentCoin = save.data.coins;
    coinChangedEvent.Invoke(currentCoin);

    undoEnabled = true;
    undoRemaining = MAX_UNDO;
    numberOfMoves = 0;

    for (auto& tube : uiTubes)
        if (tube) tube->GetGameObject().Destroy();
    // Must come before SetupSolver and ShowNextBestMove below: a cache installed here makes
    // BeginSolve start nothing, and the hint is then announced once, for the new deal.
    levelSolve->DropHandedOver();
    uiTubes.clear();
    moveList.clear();
    // With the move list just emptied, this reports undo as disabled with MAX_UNDO left.
    UndoStateChanged();

    currentLevel = generator->Level(currentLevelIndex);

    // Listeners run while uiTubes is empty and sortBallModel still holds the previous board; only
    // the level index and its configuration are new at this point.
    levelLoadEvent.Invoke(currentLevelIndex);
    coinChangedEvent.Invoke(currentCoin);

    Log::Info("randseed: " + std::to_string(currentLevel.randSeed));
    sortBallModel = SortBallModel();
    sortBallModel.Setup(currentLevel.colors, currentLevel.emptyTubes, currentLevel.randSeed);
    // Assigned directly, so a new deal raises no tubeSelectedEvent.
    selectedTubeIndex = -1;

    LayOutBoard(save.data);

    moveCountEvent.Invoke(numberOfMoves, currentLevel.bestMoveCount);
    SetupSolver();
    // On a first deal there is normally no solver yet and this does nothing; the hint follows from
    // onSolved. On a restart with the cache in place it is announced right here.
    ShowNextBestMove();
}

void UISortBallGame::LayOutBoard(const GameSave::Data& data) {
    const auto& tubes = sortBallModel.Tubes();
    const int count = static_cast<int>(tubes.size());
    for (int i = 0; i < count; ++i) {
        const TubeLayout::Position p = TubeLayout::TubePosition(i, count);
        UITube* tube = CloneActive(tubeTemplate, engine::Vector3(p.x, p.y, 0));
        if (!tube) {
            Log::Error("The tube template is missing: the board cannot be shown.");
            return;
        }
        tube->SetIndex(tubes[i].Index());
        // MoveBall and Undo look views up by the model's tube index, so the views must be added in
        // the order of Tubes().
        uiTubes.emplace_back(tube);
        for (const BallModel& model : tubes[i].Balls()) {
            const engine::Vector3 out = tube->GetBallOutPosition();
            UIBall* ball = CloneActive(ballTemplate, engine::Vector3(out.x, BALL_START_Y, out.z));
            if (!ball) {
                Log::Error("The ball template is missing: the board cannot be shown.");
                return;
            }
            ball->SetColorIndex(model.colorIndex);
            ball->UseSkin(data.ballUseSkin.contains(model.colorIndex));
            tube->AddBall(*ball);
        }
    }
}

// ---------------------------------------------------------------- moves

void UISortBallGame::MoveBall(int fromTubeIndex, int toTubeIndex) {
    // Checked before anything changes, so a refused move leaves the board, the views, the move
    // list and the count as they were.
    if (!sortBallModel.CanMove(fromTubeIndex, toTubeIndex))
        throw std::invalid_argument("Invalid move.");
    sortBallModel.MoveBall(fromTubeIndex, toTubeIndex);
    // Listeners of both branches see the model after the move but the views, moveList and
    // numberOfMoves before it: on a win with the 13th move, CurrentNumberOfMoves() still reads 12
    // in modelLevelCompleteEvent.
    if (sortBallModel.IsEndGame())
        modelLevelCompleteEvent.Invoke();
    else
        ShowNextBestMove();

    UIBall* ball = uiTubes.at(fromTubeIndex)->RemoveBall();
    uiTubes.at(toTubeIndex)->AddBall(*ball);

    moveList.emplace_back(fromTubeIndex, toTubeIndex);
    UndoStateChanged();
    numberOfMoves += 1;
    moveCountEvent.Invoke(numberOfMoves, currentLevel.bestMoveCount);
    // Asked a second time because RecordWin needs the count with the winning move included, which
    // is only true from here on.
    if (sortBallModel.IsEndGame()) {
        RecordWin();
        ForgetSolve();
    }
}

void UISortBallGame::RecordWin() {
    GameSave& save = GameSave::Instance();
    // Read before RecordCompletion, which may replace the stored count. It stays empty when the
    // level has no completion record, and WinAward::Compute receives it that way.
    std::optional<int> recordBefore;
    const auto stored = save.data.levelCompletedInfo.find(currentLevelIndex);
    if (stored != save.data.levelCompletedInfo.end()) recordBefore = stored->second.numberOfMoves;
    const WinAward award =
        WinAward::Compute(recordBefore, currentLevel.bestMoveCount, numberOfMoves);
    LevelProgress::RecordCompletion(save.data, currentLevelIndex, numberOfMoves,
                                    generator->Count());
    // Set from currentCoin, which itself stays unchanged, rather than added to the saved total.
    // With 40 coins and an award of 10 the save holds 50 while the counter still holds 40;
    // crediting the 10 later arrives at the same 50.
    save.data.coins = LevelProgress::SaturatedSum(currentCoin, award.coins);
    save.Save();
}

void UISortBallGame::ForgetSolve() {
    levelSolve->Forget();
    // The solver was built with its own pointer to the cache, so it has to go too, and before
    // ReturnFreedMemory, or the tables would still be in use.
    solver.reset();
    ReturnFreedMemory();
}

void UISortBallGame::Undo() {
    if (sortBallModel.IsEndGame() || moveList.empty()) return;
    // A copy, since pop_back below destroys the entry while its indexes are still needed.
    const IndexMove last = moveList.back();
    const int f = last.fromTubeIndex;
    const int t = last.toTubeIndex;
    if (selectedTubeIndex != t) {
        // -1 stands for no selection; without the test, at() would throw on it.
        if (selectedTubeIndex >= 0) uiTubes.at(selectedTubeIndex)->OnClick(false);
        uiTubes.at(t)->Select();
        SetSelectedTubeIndex(-1);
    }
    moveList.pop_back();
    sortBallModel.MoveBall(t, f);  // a take-back may put a ball on another colour

    UIBall* ball = uiTubes.at(t)->RemoveBall();
    uiTubes.at(f)->AddBall(*ball);

    // The two counters part here: after three moves and one undo, numberOfMoves is 2 and
    // undoRemaining is 4. Playing on raises the first again, while only a new deal refills the
    // second.
    undoRemaining -= 1;
    numberOfMoves -= 1;
    moveCountEvent.Invoke(numberOfMoves, currentLevel.bestMoveCount);
    UndoStateChanged();
    ShowNextBestMove();
}

bool UISortBallGame::CanMove(int fromTubeIndex, int toTubeIndex) const {
    return sortBallModel.CanMove(fromTubeIndex, toTubeIndex);
}

std::optional<std::vector<IndexMove>> UISortBallGame::GetValidMoves() const {
    return sortBallModel.GetValidMoves();
}

bool UISortBallGame::IsEndGame() const {
    return sortBallModel.IsEndGame();
}

std::span<const TubeModel> UISortBallGame::Tubes() const {
    return sortBallModel.Tubes();
}

void UISortBallGame::SetSelectedTubeIndex(int value) {
    selectedTubeIndex = value;
    tubeSelectedEvent.Invoke(value);
}

void UISortBallGame::UIEndGame() {
    levelCompleteEvent.Invoke();
}

// ---------------------------------------------------------------- undo, coins, stars, looks

void UISortBallGame::DisableUndo() {
    undoEnabled = false;
    UndoStateChanged();
}

void UISortBallGame::EnableUndo() {
    undoEnabled = true;
    UndoStateChanged();
}

void UISortBallGame::UndoStateChanged() {
    // All three must hold: after the fifth undo of a deal the result is false even with moves left
    // in the list.
    const bool enabled = !moveList.empty() && undoRemaining > 0 && undoEnabled;
    undoStateChanged.Invoke(enabled, undoRemaining);
}

void UISortBallGame::AddCoins(int value) {
    currentCoin = LevelProgress::SaturatedSum(currentCoin, value);
    coinChangedEvent.Invoke(currentCoin);
}

void UISortBallGame::SubCoins(int value) {
    // Widened before the sign is changed, because negating -2147483648 does not fit in an int.
    currentCoin = LevelProgress::SaturatedSum(currentCoin, -static_cast<std::int64_t>(value));
    coinChangedEvent.Invoke(currentCoin);
}

int UISortBallGame::CalculateStarScore(int numberOfMoves, int bestNumberOfMoves) {
    if (numberOfMoves <= bestNumberOfMoves) return 2;
    // The bound is exclusive. For a best count of 10, 10 moves score 2, 14 score 1 (15 > 14) and
    // 15 score 0.
    if (static_cast<float>(bestNumberOfMoves) * 1.5f > static_cast<float>(numberOfMoves)) return 1;
    return 0;
}

void UISortBallGame::SetBallSkin(int colorIndex, bool useSkin) {
    GameSave& save = GameSave::Instance();
    if (useSkin)
        save.data.ballUseSkin.insert(colorIndex);
    else
        save.data.ballUseSkin.erase(colorIndex);
    // Saved before the event, so a listener that reads the save finds the new choice. The event is
    // raised even when the choice was already set.
    save.Save();
    ballSkinChanged.Invoke(colorIndex, useSkin);
}

void UISortBallGame::SetPetIndex(int petIndex) {
    GameSave& save = GameSave::Instance();
    save.data.petIndex = petIndex;
    save.Save();
}

// ---------------------------------------------------------------- solve and hints

void UISortBallGame::SetupSolver() {
    // No ticket means that the cache is there or that a solve of this level is still running, as
    // after a restart in mid-solve; a second one would be wasted work.
    const std::optional<LevelSolve::Ticket> ticket = levelSolve->BeginSolve();
    if (!ticket) return;
    // The hint is announced on the main thread, and only while this controller lives.
    const engine::HandOff toMainThread = engine::HandOff::To(*this);
    std::function<void()> onSolved = [this] { ShowNextBestMove(); };
    const auto [id, source] = *ticket;
    // The worker gets a copy of the board because the player may move balls on the live one
    // meanwhile. The closure is mutable so that the board and the callback can be moved out of it.
    engine::Engine::Current().GetWorkers().Run(
        source, [shared = levelSolve, board = sortBallModel.Copy(), id, source, toMainThread,
                 onSolved]() mutable {
            shared->Run(std::move(board), id, source, toMainThread, std::move(onSolved));
        });
}

// While a cache exists, each call builds a new solver and destroys the previous one, so a pointer
// from an earlier call must not be kept across another call, ShowNextBestMove included.
SortBallModelSolver* UISortBallGame::Solver() {
    if (auto cache = levelSolve->SolverCache())
        solver = std::make_unique<SortBallModelSolver>(sortBallModel, std::move(cache));
    return solver.get();
}

void UISortBallGame::ShowNextBestMove() {
    SortBallModelSolver* s = Solver();
    if (!s) return;
    // A board won before its solve arrived has no next move, which is not a lost board.
    if (sortBallModel.IsEndGame()) return;
    const std::optional<std::vector<CanonicalMove>> moves = s->Solve();
    // An empty optional means that the board cannot be won from here, unlike the null solver
    // above, which means that nothing is known yet and stays silent.
    if (!moves) {
        noMoreMovesEvent.Invoke();
        return;
    }
    // MoveBall calls this between moving the ball in the model and moving its view. An exception
    // let out of here would skip the view's part, so a failed hint is only logged.
    try {
        LogMoves(*moves);
        if (!bestMoveEvent.Empty()) bestMoveEvent.Invoke(sortBallModel.CanonicalToMove(*moves));
    } catch (const std::exception& e) {
        Log::Error(e.what());
    }
}

// Logs the same moves twice, as canonical pairs and as tube indexes, in the form "num = 2: (0,3)
// (1,3)". The indexes are worked out on the live board, so this must run before that board changes
// again.
void UISortBallGame::LogMoves(const std::vector<CanonicalMove>& moves) {
    std::ostringstream canonical;
    canonical << "num = " << moves.size() << ":";
    for (const CanonicalMove& m : moves) canonical << " (" << m.from << "," << m.to << ")";
    Log::Info(canonical.str());
    std::ostringstream indexes;
    indexes << "num = " << moves.size() << ":";
    for (const IndexMove& m : sortBallModel.CanonicalToMove(moves))
        indexes << " (" << m.fromTubeIndex << "," << m.toTubeIndex << ")";
    Log::Info(indexes.str());
}
