// A literal, string-keyed recursive form of the solver's search, against which the packed one is
// checked.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/SortBallModel.h"

// Slow and plain on purpose: canonical strings as keys, recursion, shared nodes. Only for small
// boards.
class ReferenceSolver final {
public:
    // One move of a solution. Despite its name, parent leads to the move played next, and is null
    // at the last one; counter is the number of moves from here to the end, this one included.
    // Nodes are shared because several positions can continue with the same tail.
    struct RefNode {
        CanonicalMove value;
        std::shared_ptr<RefNode> parent;
        int counter;
    };
    using Cache = std::map<std::string, std::shared_ptr<RefNode>>;

    explicit ReferenceSolver(SortBallModel board) : s_(std::move(board)) {}

    // firstFrom/firstEnd limit the source tubes of the first move, as a worker's chunk does.
    std::shared_ptr<RefNode> Search(Cache& cache, int firstFrom = 0, int firstEnd = -1) {
        // Starts empty for each search, while the cache belongs to the caller and carries over.
        std::set<std::string> visited;
        return SolveInternal(cache, visited, firstFrom, firstEnd);
    }

    static std::vector<CanonicalMove> ToList(const std::shared_ptr<RefNode>& node) {
        std::vector<CanonicalMove> out;
        // The chain already runs from first move to last, so nothing is reversed; a null node
        // gives an empty list.
        for (auto n = node; n; n = n->parent) out.push_back(n->value);
        return out;
    }

private:
    // Depth-first search on the single board s_. Each path out must leave s_ as it was on entry,
    // so every move is taken back before the loop goes on or jumps out.
    std::shared_ptr<RefNode> SolveInternal(Cache& cache, std::set<std::string>& visited,
                                           int fFrom = 0, int fEnd = -1) {
        const std::string k = s_.ToCanonicalString();
        if (auto it = cache.find(k); it != cache.end()) return it->second;
        visited.insert(k);
        std::shared_ptr<RefNode> best;
        const int n = static_cast<int>(s_.Tubes().size());
        // The recursive call passes no range, so only the first move is limited.
        if (fEnd < 0) fEnd = n;
        for (int f = fFrom; f < fEnd; ++f) {
            for (int t = 0; t < n; ++t) {
                if (!s_.CanMove(f, t)) continue;
                s_.MoveBall(f, t);
                const std::string k2 = s_.ToCanonicalString();
                std::shared_ptr<RefNode> child;
                // Skips positions on the current path, which would loop, and those this search has
                // already given up on.
                if (visited.count(k2)) {
                    s_.MoveBall(t, f);
                    continue;
                }
                if (auto it = cache.find(k2); it != cache.end()) {
                    s_.MoveBall(t, f);
                    child = it->second;
                } else if (s_.IsEndGame()) {
                    // Undone first, because MoveToCanonical has to see the board the move starts
                    // from.
                    s_.MoveBall(t, f);
                    best = std::make_shared<RefNode>(
                        RefNode{s_.MoveToCanonical(IndexMove(f, t)), nullptr, 1});
                    // One move is the shortest possible answer, so the remaining moves need no
                    // look.
                    goto done;
                } else {
                    child = SolveInternal(cache, visited);
                    s_.MoveBall(t, f);
                    if (!child) continue;
                }
                // Only a strictly shorter solution replaces best; on a tie the first found stays.
                // With best at 5, a child of 4 is skipped and a child of 3 wins.
                if (best && child->counter + 1 >= best->counter) continue;
                best = std::make_shared<RefNode>(
                    RefNode{s_.MoveToCanonical(IndexMove(f, t)), child, child->counter + 1});
            }
        }
    done:
        // Leaves before the erase, so a position without a result stays in visited.
        if (!best) return nullptr;
        visited.erase(k);
        auto [it, inserted] = cache.emplace(k, best);
        if (!inserted && it->second->counter > best->counter) it->second = best;
        return best;
    }

    SortBallModel s_;
};
