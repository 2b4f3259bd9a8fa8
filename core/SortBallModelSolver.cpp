// Entry points of the solver: single search, cache building, and the search split over threads.
#include "core/SortBallModelSolver.h"

#include <algorithm>
#include <thread>

#include "core/Log.h"
#include "core/SolverSearch.h"

// Runs SolverSearch on a board and turns the reference it returns into a list of canonical moves,
// where reference 0 stands for no solution. Solve and SolveInternal share Search, which works in a
// private cache or, under the class-wide mutex, in one that others may reach. BuildCacheWith runs
// a search of its own and leaves its cache in the object for later calls. SolveMultCore gives each
// thread one chunk of the first moves through SolveInternal, then compares the results.
SortBallModelSolver::SortBallModelSolver(const SortBallModel& s,
                                         std::shared_ptr<SolutionCache> cache)
    : s(s), cache(std::move(cache)), tubesCount(static_cast<std::int32_t>(s.Tubes().size())) {}

std::mutex& SortBallModelSolver::Mutex() {
    static std::mutex mutex;
    return mutex;
}

// The return type is deduced from read, so this definition has to stay above the functions that
// call it.
template <typename Read>
auto SortBallModelSolver::Search(const std::shared_ptr<SolutionCache>& solutionCache,
                                 int numberOfCores, int core, const CancellationSource* cts,
                                 const Read& read) const {
    if (!solutionCache) {
        SolutionCache own;  // kept by nobody after this call
        SolverSearch search(s, own, true, Mutex(), cts);
        search.SetPositionBudget(positionBudget);
        // The private cache dies on return, so what read gives back must not point into it.
        return read(own, search.Run(numberOfCores, core).ref);
    }
    SolverSearch search(s, *solutionCache, false, Mutex(), cts);
    search.SetPositionBudget(positionBudget);
    const std::uint32_t ref = search.Run(numberOfCores, core).ref;
    // Locked only after Run has finished: the search is handed this same mutex, which is not
    // recursive. The lock is still needed here because other threads may be adding to the cache
    // while read walks it.
    std::lock_guard<std::mutex> lock(Mutex());
    return read(*solutionCache, ref);
}

SortBallModelSolver::NodePtr SortBallModelSolver::SolveInternal(
    const std::shared_ptr<SolutionCache>& solutionCache, int numberOfCores, int core,
    const CancellationSource* cts) const {
    return Search(solutionCache, numberOfCores, core, cts,
                  [](const SolutionCache& c, std::uint32_t ref) {
                      return ref == 0 ? nullptr : c.Materialize(ref);
                  });
}

// The list starts with the node's own move and follows the parent links without reversing them. A
// null node gives an empty list.
std::vector<CanonicalMove> SortBallModelSolver::NodeToList(const NodePtr& node) {
    std::vector<CanonicalMove> moves;
    for (const Node<CanonicalMove>* n = node.get(); n != nullptr; n = n->parent.get())
        moves.push_back(n->value);
    return moves;
}

std::optional<std::vector<CanonicalMove>> SortBallModelSolver::Solve() {
    // The list straight from the cache: the nodes would only be read once and dropped.
    return Search(
        cache, 0, 0, nullptr,
        [](const SolutionCache& c, std::uint32_t ref) -> std::optional<std::vector<CanonicalMove>> {
            if (ref == 0) return std::nullopt;
            return c.MovesFrom(ref);
        });
}

std::shared_ptr<SolutionCache> SortBallModelSolver::BuildCache() {
    return BuildCacheWith(nullptr);
}

std::shared_ptr<SolutionCache> SortBallModelSolver::BuildCache(const CancellationSource& cts) {
    return BuildCacheWith(&cts);
}

std::shared_ptr<SolutionCache> SortBallModelSolver::BuildCacheWith(const CancellationSource* cts) {
    // The new cache is private to this call until it returns, so the search needs no lock.
    auto built = std::make_shared<SolutionCache>();
    // Kept before the search: when it fails part-way, every entry so far is still a complete
    // result.
    cache = built;
    const SortBallModel copy = s.Copy();
    SolverSearch search(copy, *built, true, Mutex(), cts);
    search.SetPositionBudget(positionBudget);
    const SolverSearch::Found found = search.Run(0, 0);
    // Finding no solution only skips the log line; the cache is returned either way.
    if (found.ref != 0) Log::Info("solucao 0: " + std::to_string(found.counter));
    return built;
}

std::optional<std::vector<CanonicalMove>> SortBallModelSolver::SolveMultCore() {
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    const auto nonEmpty = static_cast<int>(std::count_if(
        s.Tubes().begin(), s.Tubes().end(), [](const TubeModel& t) { return !t.Empty(); }));
    // One processor is left free, and more workers than possible source tubes would have nothing
    // to do: 8 processors and 5 non-empty tubes give 5 workers. hardware_concurrency may report 0,
    // which the inner max turns into one worker.
    const int cores = std::min(std::max(1, processors - 1), nonEmpty);
    if (cores == 0) return std::nullopt;

    // These three vectors are declared outside the workers' block so that they outlive the
    // threads. They are never resized while threads run and each worker touches only its own slot,
    // so they need no lock.
    std::vector<SortBallModel> copies(static_cast<std::size_t>(cores), s.Copy());
    std::vector<NodePtr> results(static_cast<std::size_t>(cores));
    std::vector<std::exception_ptr> errors(static_cast<std::size_t>(cores));
    {
        std::vector<std::jthread> workers;
        for (int i = 0; i < cores; ++i) {
            workers.emplace_back([this, i, cores, &copies, &results, &errors] {
                try {
                    const SortBallModelSolver worker(copies[static_cast<std::size_t>(i)]);
                    // The object's cache is passed on, so workers share their findings when there
                    // is one; without it each searches in a private cache.
                    results[static_cast<std::size_t>(i)] =
                        worker.SolveInternal(cache, cores, i, nullptr);
                } catch (...) {
                    // An exception that left the thread function would end the program, so it is
                    // carried over to the calling thread.
                    errors[static_cast<std::size_t>(i)] = std::current_exception();
                }
            });
        }
    }  // joins every worker
    // An error in any worker outweighs solutions found by the others, and the one from the lowest
    // core is reported.
    for (const auto& error : errors)
        if (error) std::rethrow_exception(error);

    const NodePtr* best = nullptr;
    // Cores without a solution hold null and are passed over. With counters 9, 7 and 7 the result
    // of core 1 is taken.
    for (const auto& result : results)
        if (result && (best == nullptr || result->counter < (*best)->counter))
            best = &result;  // lower core wins ties
    if (best == nullptr) return std::nullopt;
    return NodeToList(*best);
}
