// Board rules, the deal with its rejection of pre-sorted tubes, and the text forms.
#include "core/SortBallModel.h"

#include <algorithm>
#include <stdexcept>

// Keeps a board as a vector of tubes, where a tube's place in the vector is the index that moves
// use. A deal or a board string fills the whole vector, and from then on balls travel through
// MoveBall alone. CanMove holds the game's rule and changes nothing; both move listings are built
// on it, while MoveBall does not consult it, so callers who need a legal move ask first. Canonical
// moves name tubes by their contents instead of their index, and are matched back to indexes
// against the board as it stands at that moment.
SortBallModel::SortBallModel(std::int32_t numColors, std::int32_t extraTubes,
                             std::int32_t randSeed) {
    Setup(numColors, extraTubes, randSeed);
}

// Takes a randomly placed entry out of the deck until none is left, so each entry comes out once.
// Erasing keeps the remaining entries in order; filling the gap with the last entry would be
// faster, but would change the boards that existing seeds deal.
std::vector<std::int32_t> SortBallModel::Shuffle(std::vector<std::int32_t>& deck,
                                                 CustomRandom& rand) {
    std::vector<std::int32_t> result;
    result.reserve(deck.size());
    const std::size_t count = deck.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The bound is n - 1, so the last remaining entry is only taken when it is alone.
        const auto n = static_cast<std::int32_t>(deck.size());
        const std::int32_t p = rand.Next(n - 1);
        result.push_back(deck[static_cast<std::size_t>(p)]);
        deck.erase(deck.begin() + p);
    }
    return result;
}

// Deals, checks and deals again until no tube starts out completed. The refusal of one colour
// comes before any change, so the old board survives it.
void SortBallModel::Setup(std::int32_t numColors, std::int32_t extraTubes, std::int32_t randSeed) {
    // One colour always deals a completed tube, which is dealt again: it would never end.
    if (numColors == 1) throw std::invalid_argument("A board needs at least two colours");
    CustomRandom rand(randSeed);  // one generator for every retry: retries continue its sequence
    for (;;) {
        std::vector<std::int32_t> deck;
        // The unshuffled deck runs colour by colour. This starting order is part of what a seed
        // means, since the shuffle picks by position.
        for (std::int32_t c = 0; c < numColors; ++c)
            deck.insert(deck.end(), TubeModel::MAX_ITEMS, c);
        const std::vector<std::int32_t> shuffled = Shuffle(deck, rand);

        tubes.clear();
        // Tube i takes its own run of MAX_ITEMS entries from the shuffled deck: at four balls a
        // tube, tube 2 gets entries 8 to 11.
        for (std::int32_t i = 0; i < numColors; ++i) {
            TubeModel tube(static_cast<std::int32_t>(tubes.size()));
            for (int j = 0; j < TubeModel::MAX_ITEMS; ++j)
                tube.AddBall(
                    BallModel(shuffled[static_cast<std::size_t>(i * TubeModel::MAX_ITEMS + j)]));
            tubes.push_back(std::move(tube));
        }
        // The extra tubes continue the numbering, so three colours and two extra tubes give the
        // empty ones indexes 3 and 4.
        for (std::int32_t i = 0; i < extraTubes; ++i)
            tubes.emplace_back(static_cast<std::int32_t>(tubes.size()));

        // The Full() test keeps the empty extra tubes from ever causing another deal.
        const bool anyCompleted = std::any_of(tubes.begin(), tubes.end(), [](const TubeModel& t) {
            return t.Full() && t.IsEndGamePossibleState();
        });
        if (!anyCompleted) return;
    }
}

// Each comma opens a new tube, so there is one more tube than there are commas: "bbaa,abab,,"
// gives two full tubes and two empty ones, and an empty string gives a single empty tube.
void SortBallModel::SetupFromString(std::string_view str) {
    std::vector<TubeModel> parsed;
    parsed.emplace_back(0);
    for (const char ch : str) {
        if (ch == ',') {
            parsed.emplace_back(static_cast<std::int32_t>(parsed.size()));
        } else {
            parsed.back().AddBall(BallModel(ch));
        }
    }
    tubes = std::move(parsed);  // a malformed string leaves the board as it was
}

// XOR gives the same result in whatever order the tube hashes are combined, but two equal hashes
// cancel to zero. Different boards can therefore share a hash, and equality needs Equals.
std::int32_t SortBallModel::GetHashCode() const {
    std::int32_t hash = 0;
    for (const auto& tube : tubes) hash ^= tube.GetHashCode();
    return hash;
}

std::string SortBallModel::ToString() const {
    std::string out;
    for (std::size_t i = 0; i < tubes.size(); ++i) {
        if (i > 0) out.push_back(',');
        out += tubes[i].ToString();
    }
    return out;
}

// Sorting the tube texts makes boards that differ only in tube order read the same: "b,,a" becomes
// ",a,b". The parts are views, so they rely on TubeModel::ToString handing out text that lives on
// in the tube, not a temporary.
std::string SortBallModel::ToCanonicalString() const {
    std::vector<std::string_view> parts;
    parts.reserve(tubes.size());
    for (const auto& tube : tubes) parts.emplace_back(tube.ToString());
    std::sort(parts.begin(), parts.end());
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out.push_back(',');
        out += parts[i];
    }
    return out;
}

bool SortBallModel::CanMove(std::int32_t fromTubeIndex, std::int32_t toTubeIndex) const {
    const TubeModel& from = tubes.at(static_cast<std::size_t>(fromTubeIndex));
    const TubeModel& to = tubes.at(static_cast<std::size_t>(toTubeIndex));
    if (from.Full() && from.IsEndGamePossibleState()) return false;  // completed tubes are locked
    // This has to precede the next line, which dereferences the top ball and needs the source to
    // have one.
    if (from.Empty() || fromTubeIndex == toTubeIndex) return false;
    return to.AcceptBall(*from.FetchTopBall());
}

// Undo runs through here with the indexes swapped and may put a ball back on one of another
// colour, so the colour rule cannot be enforced. Both tubes are tested before a ball is taken out,
// as a failure after that would lose the ball.
void SortBallModel::MoveBall(std::int32_t fromTubeIndex, std::int32_t toTubeIndex) {
    if (fromTubeIndex == toTubeIndex) throw std::logic_error("You cant move to the same tube");
    TubeModel& from = tubes.at(static_cast<std::size_t>(fromTubeIndex));
    TubeModel& to = tubes.at(static_cast<std::size_t>(toTubeIndex));
    if (from.Empty() || to.Full()) throw std::logic_error("Invalid move.");
    to.AddBall(*from.RemoveTopBall());
}

std::optional<std::vector<IndexMove>> SortBallModel::GetValidMoves() const {
    std::vector<IndexMove> moves;
    const auto count = static_cast<std::int32_t>(tubes.size());
    for (std::int32_t f = 0; f < count; ++f)
        for (std::int32_t t = 0; t < count; ++t)
            if (CanMove(f, t)) moves.emplace_back(f, t);
    if (moves.empty()) return std::nullopt;
    return moves;
}

int SortBallModel::GetValidMovesNoAlloc(std::span<IndexMove> result) const {
    std::size_t found = 0;
    const auto count = static_cast<std::int32_t>(tubes.size());
    for (std::int32_t f = 0; f < count; ++f) {
        for (std::int32_t t = 0; t < count; ++t) {
            if (!CanMove(f, t)) continue;
            // Thrown only when one more move turns up, so a buffer filled exactly is fine; the
            // moves written before the throw stay in it. Since no tube moves to itself, count *
            // (count - 1) entries always suffice, 182 for 14 tubes.
            if (found == result.size()) throw std::length_error("A large buffer is required");
            result[found++] = IndexMove(f, t);
        }
    }
    return static_cast<int>(found);
}

// A board without tubes also counts as solved.
bool SortBallModel::IsEndGame() const {
    return std::all_of(tubes.begin(), tubes.end(),
                       [](const TubeModel& t) { return t.IsEndGamePossibleState(); });
}

// Call this before the move is played, because the texts are those the two tubes have now.
CanonicalMove SortBallModel::MoveToCanonical(const IndexMove& m) const {
    return CanonicalMove(tubes.at(static_cast<std::size_t>(m.fromTubeIndex)).ToString(),
                         tubes.at(static_cast<std::size_t>(m.toTubeIndex)).ToString());
}

// Takes the first tube with each text; tubes of equal content are interchangeable, so any match
// serves. Skipping the source matters when both texts are equal: on "a,a" the move from "a" to "a"
// becomes 0 to 1.
IndexMove SortBallModel::CanonicalToMove(const CanonicalMove& m) const {
    const auto count = static_cast<std::int32_t>(tubes.size());
    std::int32_t source = -1;
    for (std::int32_t i = 0; i < count && source < 0; ++i)
        if (tubes[static_cast<std::size_t>(i)].ToString() == m.from) source = i;
    std::int32_t destination = -1;
    for (std::int32_t i = 0; i < count && source >= 0 && destination < 0; ++i)
        if (i != source && tubes[static_cast<std::size_t>(i)].ToString() == m.to) destination = i;
    if (source < 0 || destination < 0)
        throw std::invalid_argument("Invalid canonical move: (" + m.from + "," + m.to + ") in " +
                                    ToCanonicalString());
    return IndexMove(source, destination);
}

std::vector<IndexMove> SortBallModel::CanonicalToMove(
    std::span<const CanonicalMove> moveList) const {
    SortBallModel board = Copy();
    std::vector<IndexMove> result;
    result.reserve(moveList.size());
    for (const auto& m : moveList) {
        const IndexMove move = board.CanonicalToMove(m);
        result.push_back(move);
        // The next move names tubes by their contents after this one: on "a,a", playing 0 to 1
        // leaves "" and "aa" to match.
        board.MoveBall(move.fromTubeIndex, move.toTubeIndex);
    }
    return result;
}
