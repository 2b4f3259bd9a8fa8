// The soak run: the game started as the binary starts it, each level won by bought help, in a row.
#include "scenes/Soak.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>

#include "core/Log.h"
#include "core/SortBallGameLevelGenerator.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/objects/Objects.h"
#include "engine/platform/Services.h"
#include "engine/sound/Audio.h"
#include "engine/sound/RecorderSoundBackend.h"
#include "engine/ui/Button.h"
#include "monetisation/Ads.h"
#include "pet/BuyMoveScreen.h"
#include "pet/CallButton.h"
#include "pet/Pet.h"
#include "pet/RateUsScreen.h"
#include "play/UISortBallGame.h"
#include "scenes/PlayerTap.h"
#include "scenes/StartGame.h"
#include "screens/NextLevelScreen.h"
#include "tween/TweenAnimGroupAlpha.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kScreenWidth = 360;  // the game binary's portrait window
constexpr int kScreenHeight = 640;
// No level of the catalogue needs anywhere near this many helps; more means the help is stuck.
constexpr int kMostHelpsPerLevel = 200;

using State = vesk::TweenAnimBase::State;

// Resident set size of this process in bytes, or 0 where it cannot be read.
std::int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return resident * static_cast<std::int64_t>(::sysconf(_SC_PAGESIZE));
}

// The least of the latest Soak::FLOOR_LEVELS sizes added. A won level has let go of its solver
// tables, but how many of the pages it touched the system still counts depends on the level, so
// one size jumps a little from level to level; the least over a run of levels is what the process
// keeps whatever the level, and it rises only if something grows.
class LeastOfLast final {
public:
    void Add(std::int64_t bytes) {
        if (latest_.size() == static_cast<std::size_t>(Soak::FLOOR_LEVELS))
            latest_.erase(latest_.begin());
        latest_.push_back(bytes);
    }
    std::int64_t Least() const {
        return latest_.empty() ? 0 : *std::min_element(latest_.begin(), latest_.end());
    }

private:
    std::vector<std::int64_t> latest_;
};

// A save folder nobody else uses, made fresh under the system's temporary folder and gone with the
// run. std::system_error when it cannot be made.
class TemporaryFolder final {
public:
    TemporaryFolder() : path_(Make()) {}
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    static std::filesystem::path Make() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ballsort-soak-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        return pattern;
    }

    std::filesystem::path path_;
};

// Every warning and error while it lives, passed on to the sink it replaced; the information
// lines of a thousand levels would bury them, so they go nowhere. The log calls its sink under
// its own lock, so the list needs no other.
class WarningCounter final {
public:
    explicit WarningCounter(std::vector<std::string>& warnings) : warnings_(warnings) {
        previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Info) return;
            warnings_.emplace_back(text);
            if (previous_) previous_(level, text);
        });
    }
    ~WarningCounter() { Log::SetSink(std::move(previous_)); }
    WarningCounter(const WarningCounter&) = delete;
    WarningCounter& operator=(const WarningCounter&) = delete;

private:
    std::vector<std::string>& warnings_;
    Log::Sink previous_;
};

// Steps the frames and plays the pointer; a wait that times out names what never came.
class Player final {
public:
    Player(engine::HeadlessRunner& runner, Soak::Report& report)
        : runner_(runner), report_(report) {}

    bool Until(const std::function<bool()>& done, double seconds, const std::string& what) {
        const int most = static_cast<int>(seconds / kFrameSeconds);
        for (int i = 0; i < most; ++i) {
            if (done()) return true;
            Step();
        }
        if (done()) return true;
        report_.failure = "level " + std::to_string(level) + ": " + what + " not within " +
                          std::to_string(static_cast<int>(seconds)) + " s";
        return false;
    }

    bool Tap(const engine::GameObject& element) {
        const auto point = PlayerTap::ScreenPoint(element);
        if (!point) {
            report_.failure =
                "level " + std::to_string(level) + ": " + element.Name() + " is not on screen";
            return false;
        }
        runner_.PointerDown(*point);
        Step();
        runner_.PointerUp(*point);
        Step();
        return true;
    }

    void Step() {
        runner_.Step();
        ++report_.frames;
    }

    int level = 0;

private:
    engine::HeadlessRunner& runner_;
    Soak::Report& report_;
};

bool CallReady(const CallButton& call) {
    const engine::ui::Button* button = call.button.Get();
    return button && button->GetGameObject().ActiveInHierarchy() && button->interactable;
}

bool RateUsUp(const RateUsScreen* rateUs) {
    return rateUs && rateUs->GetGameObject().ActiveInHierarchy() &&
           (!rateUs->panelAnim || rateUs->panelAnim->GetState() == State::COMPLETE);
}

// Buys help until the level is won; false, with the failure set, when the help stops coming.
bool WinWithHelp(Player& player, UISortBallGame& game, Pet& pet, Soak::Report& report) {
    CallButton* call = pet.callButton.Get();
    BuyMoveScreen* offer = pet.buyMoveScreen.Get();
    if (!call || !offer) {
        report.failure = "the pet has no call button or no offer screen";
        return false;
    }
    for (int helps = 0; !game.IsEndGame(); ++helps) {
        if (helps == kMostHelpsPerLevel) {
            report.failure = "level " + std::to_string(player.level) + ": not won after " +
                             std::to_string(kMostHelpsPerLevel) + " helps";
            return false;
        }
        // The rate-us prompt comes up a second after some level loads, with the call button away.
        RateUsScreen* rateUs = pet.rateUsScreen.Get();
        if (!player.Until([&] { return CallReady(*call) || RateUsUp(rateUs); }, 60,
                          "the call button"))
            return false;
        if (RateUsUp(rateUs)) {
            rateUs->OnLater();
            if (!player.Until([&] { return CallReady(*call); }, 60,
                              "the call button after the rate-us prompt"))
                return false;
        }
        // Coins the wins brought pay first; the player is topped up only when short.
        if (game.Coins() < Pet::HELP_PRICE) game.AddCoins(Pet::HELP_PRICE - game.Coins());
        if (!player.Tap(call->button->GetGameObject())) return false;
        if (!player.Until(
                [&] {
                    return offer->GetGameObject().ActiveInHierarchy() && offer->coinButton &&
                           offer->coinButton->interactable &&
                           (!offer->panelAnim || offer->panelAnim->GetState() == State::COMPLETE);
                },
                30, "the help offer"))
            return false;
        if (!player.Tap(offer->coinButton->GetGameObject())) return false;
        if (!player.Until([&] { return pet.HelpFlag(); }, 30, "the pet's help")) return false;
        ++report.helpsBought;
        if (!player.Until([&] { return !pet.HelpFlag(); }, 120, "the end of the pet's help"))
            return false;
    }
    return true;
}

// Presses Next once the complete screen has counted the award; true once the next level is on.
bool GoToNextLevel(Player& player, UISortBallGame& game, Soak::Report& report) {
    auto* screen = engine::Objects::FindObjectOfType<NextLevelScreen>(true);
    if (!screen || !screen->nextButtonAnim) {
        report.failure = "the scene has no level complete screen";
        return false;
    }
    engine::GameObject& next = screen->nextButtonAnim->GetGameObject();
    if (!player.Until([&] { return screen->DisplayFinished() && next.ActiveInHierarchy(); }, 30,
                      "the level complete screen"))
        return false;
    const int level = game.CurrentLevelIndex();
    if (!player.Tap(next)) return false;
    return player.Until([&] { return game.CurrentLevelIndex() == level + 1 && !game.IsEndGame(); },
                        30, "the next level");
}

void PlayLevels(const Soak::Options& options, Soak::Report& report) {
    std::optional<TemporaryFolder> saveFolder;
    try {
        saveFolder.emplace();
    } catch (const std::system_error& e) {
        report.failure = std::string("no save folder: ") + e.what();
        return;
    }
    engine::HeadlessRunner runner(kFrameSeconds);
    engine::Services::GetScreen().SetSize(kScreenWidth, kScreenHeight);
    // The silent recorder that plays headless keeps thousands of the latest plays, most of a
    // megabyte once full, which would take the first few hundred levels to fill: its history is
    // dropped at each win instead, so the memory measured is the game's.
    const auto sound = std::make_shared<engine::sound::RecorderSoundBackend>();
    engine::sound::Audio::SetBackend(sound);
    if (const auto why = StartGame({saveFolder->Path(), options.firstLevel, {}, {}})) {
        report.failure = *why;
        return;
    }
    Player player(runner, report);
    player.level = options.firstLevel;
    UISortBallGame* game = nullptr;
    if (!player.Until(
            [&] {
                game = engine::Objects::FindObjectOfType<UISortBallGame>();
                return game && game->CurrentLevelIndex() == options.firstLevel;
            },
            30, "the board"))
        return;
    Pet* pet = engine::Objects::FindObjectOfType<Pet>();
    if (!pet) {
        report.failure = "the main scene has no pet";
        return;
    }
    LeastOfLast resident;
    for (int i = 0; i < options.levels; ++i) {
        player.level = game->CurrentLevelIndex();
        ++report.levelsPlayed;
        if (!WinWithHelp(player, *game, *pet, report)) return;
        ++report.levelsWon;
        sound->ClearHistory();
        // Taken at the same moment of every level, its win, its solve's tables gone.
        resident.Add(ResidentBytes());
        report.residentAtEnd = resident.Least();
        if (i + 1 == Soak::CHECKPOINT_LEVELS) report.residentAtCheckpoint = resident.Least();
        if (i + 1 < options.levels && !GoToNextLevel(player, *game, report)) return;
    }
}

}  // namespace

bool Soak::Report::Passed() const {
    if (!failure.empty() || levelsWon != levelsPlayed || !warnings.empty()) return false;
    if (residentAtCheckpoint == 0 || residentAtEnd == 0) return true;
    return static_cast<double>(residentAtEnd) <=
           static_cast<double>(residentAtCheckpoint) * (1.0 + MOST_GROWTH);
}

std::string Soak::Report::Text() const {
    auto megabytes = [](std::int64_t bytes) {
        std::ostringstream s;
        s.setf(std::ios::fixed);
        s.precision(1);
        s << static_cast<double>(bytes) / (1024.0 * 1024.0) << " MB";
        return s.str();
    };
    std::ostringstream out;
    out << "levels won: " << levelsWon << " of " << levelsPlayed << "\n";
    out << "helps bought: " << helpsBought << "\n";
    out << "frames: " << frames << " (" << static_cast<double>(frames) * kFrameSeconds
        << " s of game time)\n";
    out.setf(std::ios::fixed);
    out.precision(1);
    out << "real time: " << seconds << " s\n";
    out << "resident size, the least at the wins of " << FLOOR_LEVELS
        << " levels in a row up to the one named:\n";
    out << "resident after level " << CHECKPOINT_LEVELS << ": "
        << (residentAtCheckpoint ? megabytes(residentAtCheckpoint) : std::string("not reached"))
        << "\n";
    out << "resident at the end: " << megabytes(residentAtEnd) << "\n";
    if (residentAtCheckpoint && residentAtEnd) {
        out << "growth since level " << CHECKPOINT_LEVELS << ": "
            << 100.0 *
                   (static_cast<double>(residentAtEnd) / static_cast<double>(residentAtCheckpoint) -
                    1.0)
            << " %\n";
    }
    out << "warnings: " << warnings.size() << "\n";
    for (const std::string& w : warnings) out << "  " << w << "\n";
    if (!failure.empty()) out << "stopped: " << failure << "\n";
    out << (Passed() ? "soak passed" : "soak FAILED") << "\n";
    return out.str();
}

std::string Soak::Check(const Options& options) {
    if (options.levels < 1) return "the soak plays at least one level";
    const int count = SortBallGameLevelGenerator::Instance().Count();
    if (options.firstLevel < FIRST_LEVEL_INDEX || options.firstLevel >= count)
        return "the soak starts on a level from " + std::to_string(FIRST_LEVEL_INDEX) + " to " +
               std::to_string(count - 1) + ", where help is offered";
    if (options.firstLevel + options.levels > count)
        return "the catalogue has " + std::to_string(count - options.firstLevel) +
               " levels from level " + std::to_string(options.firstLevel) + " on, not " +
               std::to_string(options.levels);
    return {};
}

Soak::Report Soak::Run(const Options& options) {
    Report report;
    if (std::string why = Check(options); !why.empty()) {
        report.failure = why;
        return report;
    }
    const auto start = std::chrono::steady_clock::now();
    const bool adverts = Ads::Defaults().enabled;
    Ads::Defaults().enabled = false;
    {
        WarningCounter counter(report.warnings);
        PlayLevels(options, report);
    }
    Ads::Defaults().enabled = adverts;
    report.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return report;
}
