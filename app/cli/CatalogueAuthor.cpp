// The catalogue curve, candidate deals solved in parallel, and verification of every recipe.
#include "app/cli/CatalogueAuthor.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "core/SortBallModelSolver.h"

namespace cli {

namespace {

// Builds a level catalogue from seeded random deals and checks a catalogue by solving its recipes
// again. AuthorCatalogue draws the seeds on the calling thread, lets ParallelFor solve the deals,
// then chooses one deal per level in level order. Workers write only their own slot, so thread
// timing cannot change the result. VerifyCatalogue uses the same ParallelFor but gathers its
// findings in one report behind a mutex.
constexpr int kCandidates = 8;
constexpr int kExtraBatch = 8;  // fixed, so the draws do not depend on the thread count
constexpr int kEmptyTubes = 2;
constexpr int kMaxExtraBatches = 50;
// Levels per colour count from 4 to 11 in a catalogue of 1050; 12 colours take the rest.
constexpr int kBand[] = {30, 50, 70, 90, 110, 130, 150, 170};

// Keeps the top 53 bits, as many as a double holds exactly, and scales them to [0, 1). The result
// never reaches 1. std::uniform_real_distribution could give other values with another standard
// library.
double Uniform(std::mt19937_64& random) {
    return static_cast<double>(random() >> 11) * 0x1.0p-53;
}

struct Candidate {
    std::int32_t seed = 0;
    std::int32_t moves = 0;  // 0: unsolvable, or too large a search
};

// Solves one deal; moves 0 when it has no solution or explores more than maxPositions.
std::int32_t Explore(int colors, std::int32_t seed, std::int64_t maxPositions) {
    const SortBallModel board(colors, kEmptyTubes, seed);
    SortBallModelSolver solver(board);
    const auto cache = solver.BuildCache();
    // Compared only after BuildCache returns, so maxPositions decides which deals are kept, not
    // when a search stops. A count equal to the limit still passes.
    if (static_cast<std::int64_t>(cache->Count()) > maxPositions) return 0;
    const auto node = cache->Find(board);
    return node ? node->counter : 0;
}

}  // namespace

void ParallelFor(int count, int threads, const std::function<void(int)>& work) {
    std::atomic<int> next{0};
    std::exception_ptr error;
    std::mutex errorMutex;
    // Declared last, so destroyed first: if starting a thread throws, the running ones are joined
    // before the counter, error and mutex they refer to are gone.
    std::vector<std::jthread> pool;
    for (int t = 0; t < std::max(1, threads); ++t) {
        pool.emplace_back([&] {
            // Each increment hands out a distinct index, so no item runs twice and a slow item
            // does not hold up the other workers.
            for (int i = next++; i < count; i = next++) {
                try {
                    work(i);
                } catch (...) {
                    // An exception leaving a thread would end the process. The first one is kept
                    // for the caller, later ones are dropped, and the remaining indexes still run.
                    std::lock_guard lock(errorMutex);
                    if (!error) error = std::current_exception();
                }
            }
        });
    }
    pool.clear();  // joins
    if (error) std::rethrow_exception(error);
}

int ColorsForLevel(int index, int count) {
    if (index == 0) return 2;
    if (index == 1) return 3;
    // The bands stretch with the catalogue. For 1050 levels the scale is 1 and four colours end
    // before index 32; for 526 it is 0.5 and they end before index 17.
    const double scale = std::max(1, count - 2) / 1048.0;
    double end = 2;
    for (int band = 0; band < 8; ++band) {
        end += kBand[band] * scale;
        if (index < end) return 4 + band;
    }
    return 12;
}

std::vector<Recipe> AuthorCatalogue(const AuthorOptions& options,
                                    const std::function<void(const std::string&)>& progress) {
    std::mt19937_64 random(options.seed);
    const int count = options.count;
    std::vector<Candidate> candidates(static_cast<std::size_t>(count) * kCandidates);
    std::vector<double> picks(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The draw order is part of the result: eight seeds, then one pick number per level. An
        // added or moved draw changes the levels after it.
        for (int j = 0; j < kCandidates; ++j)
            candidates[static_cast<std::size_t>(i * kCandidates + j)].seed =
                SortBallGameLevelGenerator::DrawSeed(random);
        picks[static_cast<std::size_t>(i)] = Uniform(random);
    }

    std::atomic<int> done{0};
    ParallelFor(count * kCandidates, options.threads, [&](int k) {
        // k counts through all levels' candidates: k = 19 is candidate 3 of level 2.
        Candidate& c = candidates[static_cast<std::size_t>(k)];
        c.moves = Explore(ColorsForLevel(k / kCandidates, count), c.seed, options.maxPositions);
        // The increment returns a different value to each worker, so every multiple of 500 is
        // reported once.
        const int finished = ++done;
        if (progress && finished % 500 == 0)
            progress("explored " + std::to_string(finished) + " of " +
                     std::to_string(count * kCandidates) + " deals");
    });

    std::vector<Recipe> levels;
    for (int i = 0; i < count; ++i) {
        const int colors = ColorsForLevel(i, count);
        std::vector<Candidate> usable;
        for (int j = 0; j < kCandidates; ++j)
            if (const auto& c = candidates[static_cast<std::size_t>(i * kCandidates + j)];
                c.moves > 0)
                usable.push_back(c);
        for (int batch = 0; usable.empty();
             ++batch) {  // every candidate failed: more are drawn in level order
            if (batch == kMaxExtraBatches)
                throw std::runtime_error("no usable deal for level " + std::to_string(i) +
                                         " within " +
                                         std::to_string(kMaxExtraBatches * kExtraBatch) +
                                         " more draws; raise --max-positions");
            std::vector<Candidate> extra(kExtraBatch);
            for (auto& c : extra) c.seed = SortBallGameLevelGenerator::DrawSeed(random);
            ParallelFor(kExtraBatch, options.threads, [&](int k) {
                auto& c = extra[static_cast<std::size_t>(k)];
                c.moves = Explore(colors, c.seed, options.maxPositions);
            });
            for (const auto& c : extra)
                if (c.moves > 0) usable.push_back(c);
        }
        // Stable, so deals with equal move counts stay in draw order and the pick can be repeated.
        std::stable_sort(usable.begin(), usable.end(),
                         [](const Candidate& a, const Candidate& b) { return a.moves < b.moves; });
        const double progressShare = static_cast<double>(i) / std::max(1, count - 1);
        // The first two levels get 1.0. As u is below 1 they take the easiest deal and never reach
        // the division by 1 - easyShare.
        const double easyShare = i < 2 ? 1.0 : 0.70 - 0.55 * progressShare;
        const double u = picks[static_cast<std::size_t>(i)];
        std::size_t pick = 0;
        if (u >= easyShare && usable.size() > 1) {
            // One of the harder half, spread by where u fell in the remaining share.
            const double t = (u - easyShare) / (1.0 - easyShare);
            // With 8 usable deals, easyShare 0.4 and u 0.8, t is 0.67 and firstHard 4, so the pick
            // is 4 + 2 = 6. The min keeps rounding from stepping past the last deal.
            const std::size_t firstHard = usable.size() / 2;
            pick = firstHard + std::min(usable.size() - 1 - firstHard,
                                        static_cast<std::size_t>(
                                            t * static_cast<double>(usable.size() - firstHard)));
        }
        levels.push_back({colors, kEmptyTubes, usable[pick].seed, usable[pick].moves});
    }
    return levels;
}

VerifyReport VerifyCatalogue(const std::vector<Recipe>& levels, int threads) {
    VerifyReport report;
    std::mutex mutex;
    ParallelFor(static_cast<int>(levels.size()), threads, [&](int i) {
        const Recipe& r = levels[static_cast<std::size_t>(i)];
        const SortBallModel board(r.colors, r.emptyTubes, r.randSeed);
        const auto start = std::chrono::steady_clock::now();
        SortBallModelSolver solver(board);
        const auto moves = solver.Solve();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Taken only after the solve, so the searches run side by side and just the report is
        // serialised.
        std::lock_guard lock(mutex);
        ++report.checked;
        if (seconds > report.slowestSeconds) {
            report.slowestSeconds = seconds;
            report.slowestLevel = i;
        }
        if (!moves) {
            report.problems.push_back("level " + std::to_string(i) + ": no solution");
        } else if (static_cast<std::int32_t>(moves->size()) != r.bestMoveCount) {
            report.problems.push_back("level " + std::to_string(i) + ": bestMoveCount " +
                                      std::to_string(r.bestMoveCount) + " but the solver finds " +
                                      std::to_string(moves->size()) + " moves");
        }
    });
    // Problems arrive in the order the threads finish. Sorting makes the report repeatable, though
    // as text: level 10 comes before level 2.
    std::sort(report.problems.begin(), report.problems.end());
    return report;
}

}  // namespace cli
