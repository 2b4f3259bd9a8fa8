// The display-free board: a row of tubes, the move rule, the solved test, the deal from a recipe
// and the board and canonical text forms.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/CanonicalMove.h"
#include "core/CustomRandom.h"
#include "core/IndexMove.h"
#include "core/TubeModel.h"

class SortBallModel final {
public:
    SortBallModel() = default;
    SortBallModel(std::int32_t numColors, std::int32_t extraTubes, std::int32_t randSeed);

    // Deals the board of a recipe: the same arguments always give the same board.
    // std::invalid_argument for one colour, whose every deal would be rejected.
    void Setup(std::int32_t numColors, std::int32_t extraTubes, std::int32_t randSeed);
    // Returns the entries of deck in shuffled order and leaves deck empty.
    static std::vector<std::int32_t> Shuffle(std::vector<std::int32_t>& deck, CustomRandom& rand);
    // Reads a board string ("bbaa,abab,,"); std::length_error for a tube of more than four balls.
    void SetupFromString(std::string_view str);

    SortBallModel Copy() const { return *this; }
    bool Equals(const SortBallModel& other) const { return tubes == other.tubes; }
    bool operator==(const SortBallModel& other) const { return Equals(other); }
    std::int32_t GetHashCode() const;
    std::string ToString() const;
    std::string ToCanonicalString() const;
    std::span<const TubeModel> Tubes() const { return tubes; }

    // Indexes outside the board are a caller error.
    bool CanMove(std::int32_t fromTubeIndex, std::int32_t toTubeIndex) const;
    // Moves without checking the colour rule; std::logic_error for equal tubes ("You cant move to
    // the same tube"), an empty source or a full destination, leaving the board unchanged.
    void MoveBall(std::int32_t fromTubeIndex, std::int32_t toTubeIndex);
    void UndoMoveBall(std::int32_t fromTubeIndex, std::int32_t toTubeIndex) {
        MoveBall(toTubeIndex, fromTubeIndex);
    }
    // Every legal move, source-major; nothing (not an empty list) when no move is legal.
    std::optional<std::vector<IndexMove>> GetValidMoves() const;
    // Writes the legal moves into result and returns their count; std::length_error ("A large
    // buffer is required") when a legal move does not fit.
    int GetValidMovesNoAlloc(std::span<IndexMove> result) const;
    bool IsEndGame() const;

    CanonicalMove MoveToCanonical(const IndexMove& m) const;
    // std::invalid_argument when no tubes match.
    IndexMove CanonicalToMove(const CanonicalMove& m) const;
    // Matches each move on a copy as the earlier moves left it; this board is unchanged.
    std::vector<IndexMove> CanonicalToMove(std::span<const CanonicalMove> moveList) const;

private:
    std::vector<TubeModel> tubes;
};
