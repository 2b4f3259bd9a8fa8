// Balls, tubes and boards: the deal of a recipe, the move rule, the solved test and the text forms.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/SortBallModel.h"

namespace {

// Builds a board from text: commas part the tubes, and each tube is written from the bottom up.
// "ab,,b" is three tubes, the first with b on top and the second empty.
SortBallModel Board(const std::string& text) {
    SortBallModel board;
    board.SetupFromString(text);
    return board;
}

}  // namespace

TEST(Deal, RecipesGiveTheirDocumentedBoards) {
    struct Case {
        int colors, empty, seed;
        const char* board;
    };
    const std::vector<Case> cases = {
        {2, 2, 0, "bbaa,abab,,"},
        {3, 2, 1, "aabc,bbac,acbc,,"},
        {2, 2, 35, "aaab,bbab,,"},  // the first deal has two completed tubes and is dealt again
        {4, 2, 7, "bdca,bcad,cdbc,aabd,,"},
        {12, 2, 999, "hlaj,cgfh,ghde,ebck,jeib,glja,gaki,fhlf,abeb,icdd,idkf,jkcl,,"},
    };
    // The texts pin the exact deal for each seed, so a change to the random sequence or to the
    // order of dealing fails here. The full tubes come first, one per colour, then the empty ones.
    for (const auto& c : cases) {
        const SortBallModel board(c.colors, c.empty, c.seed);
        EXPECT_EQ(board.ToString(), c.board);
        ASSERT_EQ(board.Tubes().size(), static_cast<std::size_t>(c.colors + c.empty));
        for (std::size_t i = 0; i < board.Tubes().size(); ++i)
            EXPECT_EQ(board.Tubes()[i].Index(), static_cast<int>(i));
    }
}

// Four balls of a single colour always fill a completed tube, and such a deal is dealt again, so
// it could never end. No colours at all is allowed and leaves just the two empty tubes, written as
// ",".
TEST(Deal, OneColourIsRefusedInsteadOfDealingForever) {
    SortBallModel board;
    EXPECT_THROW(board.Setup(1, 2, 0), std::invalid_argument);
    board.Setup(0, 2, 0);
    EXPECT_EQ(board.ToString(), ",");
}

TEST(Deal, ShuffleTakesEveryEntryAndEmptiesTheDeck) {
    std::vector<std::int32_t> deck = {0, 0, 1, 1, 2};
    CustomRandom rand(3);
    const auto shuffled = SortBallModel::Shuffle(deck, rand);
    EXPECT_TRUE(deck.empty());
    // Sorting drops the order, so the test holds for any shuffle that neither loses nor repeats an
    // entry.
    auto sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::int32_t>{0, 0, 1, 1, 2}));
}

TEST(Tube, StringFollowsEveryChangeAndCapacityIsFour) {
    TubeModel tube(3);
    EXPECT_EQ(tube.ToString(), "");
    EXPECT_FALSE(tube.RemoveTopBall().has_value());
    const std::vector<BallModel> balls = {BallModel(0), BallModel(1), BallModel(2)};
    tube.AddBalls(balls);
    EXPECT_EQ(tube.ToString(), "abc");
    EXPECT_EQ(tube.RemoveTopBall()->colorIndex, 2);
    EXPECT_EQ(tube.ToString(), "ab");
    // Fetching only looks at the top ball. The b must stay, or the tube would not read "abcd"
    // after the next two balls.
    EXPECT_EQ(tube.FetchTopBall()->ToChar(), u'b');
    tube.AddBall(BallModel('c'));
    tube.AddBall(BallModel('d'));
    try {
        tube.AddBall(BallModel(0));
        FAIL() << "a fifth ball was accepted";
    } catch (const std::length_error& e) {
        EXPECT_STREQ(e.what(), "A tube can't have more than 4balls.");
    }
    // The refused fifth ball has left the contents as they were.
    EXPECT_EQ(tube.ToString(), "abcd");
    EXPECT_EQ(tube.Copy().ToString(), "abcd");
    EXPECT_EQ(tube.Copy().Index(), 3);
}

TEST(Tube, SelectionAndAcceptanceFollowTheRules) {
    // By index: 0 is empty, 1 completed, 2 full but mixed, 3 half full with b on top, 4 a single
    // b.
    const SortBallModel board = Board(",aaaa,abab,ab,b");
    const auto tubes = board.Tubes();
    EXPECT_FALSE(tubes[0].CanBeSelected());
    EXPECT_FALSE(tubes[1].CanBeSelected());  // completed
    EXPECT_TRUE(tubes[2].CanBeSelected());   // full but mixed
    EXPECT_TRUE(tubes[0].AcceptBall(BallModel(1)));
    EXPECT_FALSE(tubes[2].AcceptBall(BallModel(1)));  // full, even though the colour matches
    EXPECT_TRUE(tubes[3].AcceptBall(BallModel(1)));
    EXPECT_FALSE(tubes[3].AcceptBall(BallModel(0)));
    EXPECT_TRUE(tubes[1].IsEndGamePossibleState());
    // One colour alone is not enough; a tube must be empty or hold four alike.
    EXPECT_FALSE(tubes[4].IsEndGamePossibleState());
}

TEST(Board, MoveRuleLocksCompletedTubesAndRespectsColours) {
    const SortBallModel board = Board("aaaa,abab,,b,bbba");
    EXPECT_FALSE(board.CanMove(0, 2));  // completed tube, even with an empty tube free
    EXPECT_TRUE(board.CanMove(1, 2));   // full mixed tube is a legal source
    EXPECT_TRUE(board.CanMove(1, 3));
    EXPECT_FALSE(board.CanMove(3, 1));  // onto a full tube, colours match
    EXPECT_FALSE(board.CanMove(2, 3));  // from an empty tube
    EXPECT_FALSE(board.CanMove(3, 3));
    EXPECT_FALSE(board.CanMove(4, 3));  // top "a" onto "b"
}

// Moves are listed by rising source, then by rising destination. The b on tube 0 may go to the
// empty tube 1 or onto the b of tube 2, and the b of tube 2 likewise to 0 or 1.
TEST(Board, MovesEnumerateSourceMajorAndMissingMovesAreNoList) {
    const SortBallModel board = Board("ab,,b");
    const auto moves = board.GetValidMoves();
    ASSERT_TRUE(moves.has_value());
    EXPECT_EQ(*moves, (std::vector<IndexMove>{{0, 1}, {0, 2}, {2, 0}, {2, 1}}));

    // A buffer of exactly the needed size is enough. The -1 filler equals no real move, so the
    // comparison shows that every entry was written.
    std::vector<IndexMove> exact(4, IndexMove(-1, -1));
    EXPECT_EQ(board.GetValidMovesNoAlloc(exact), 4);
    EXPECT_EQ(exact, *moves);
    std::vector<IndexMove> small(3, IndexMove(-1, -1));
    try {
        board.GetValidMovesNoAlloc(small);
        FAIL() << "a short buffer was accepted";
    } catch (const std::length_error& e) {
        EXPECT_STREQ(e.what(), "A large buffer is required");
    }

    // With no legal move the result holds no value, rather than an empty list. Here the completed
    // tubes are locked despite the free one; in the next board both tubes are full.
    EXPECT_FALSE(Board("aaaa,bbbb,").GetValidMoves().has_value());
    EXPECT_FALSE(Board("ab,ba").GetValidMoves().has_value());
}

TEST(Board, MoveBallTakesBackAndRefusesImpossibleCalls) {
    SortBallModel board = Board("ab,,c");
    board.MoveBall(0, 1);
    EXPECT_EQ(board.ToString(), "a,b,c");
    // Undo takes the same arguments as the move it reverses, so the ball goes from tube 1 back to
    // tube 0.
    board.UndoMoveBall(0, 1);
    EXPECT_EQ(board.ToString(), "ab,,c");
    try {
        board.MoveBall(2, 2);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "You cant move to the same tube");
    }
    EXPECT_THROW(board.MoveBall(1, 0), std::logic_error);  // empty source
    SortBallModel full = Board("a,bbbb");
    // The destination must be refused without losing the source's ball, which the unchanged text
    // below confirms.
    EXPECT_THROW(full.MoveBall(0, 1), std::logic_error);  // full destination
    EXPECT_EQ(full.ToString(), "a,bbbb");
}

TEST(Board, EndGameNeedsEveryTubeEmptyOrCompleted) {
    EXPECT_TRUE(Board("aaaa,,bbbb").IsEndGame());
    // Each tube holds one colour, but the b balls are still split over two tubes.
    EXPECT_FALSE(Board("aaaa,b,bbb").IsEndGame());
    EXPECT_FALSE(Board("ab,ba").IsEndGame());  // no move left, but not sorted
}

// The tube texts are sorted before joining, so boards that differ only in tube order share one
// text. An empty tube sorts before all others.
TEST(Board, CanonicalStringIgnoresTubeOrder) {
    EXPECT_EQ(Board("ab,,ba").ToCanonicalString(), ",ab,ba");
    EXPECT_EQ(Board(",ba,ab").ToCanonicalString(), ",ab,ba");
    EXPECT_EQ(Board("b,abc,ab,a").ToCanonicalString(), "a,ab,abc,b");  // a prefix sorts first
}

TEST(Board, TextRoundTripsAndBadTextKeepsTheBoard) {
    const SortBallModel dealt(5, 2, 11);
    EXPECT_EQ(Board(dealt.ToString()), dealt);
    SortBallModel board = Board("ab,");
    // Five balls are too many for a tube. The old board must survive the failed parse.
    EXPECT_THROW(board.SetupFromString("aaaaa"), std::length_error);
    EXPECT_EQ(board.ToString(), "ab,");
    // Empty text means one empty tube, not a board without tubes.
    EXPECT_EQ(Board("").Tubes().size(), 1u);
}

TEST(Board, CopiesAreDeepAndEqualityIsPositional) {
    SortBallModel a = Board("ab,,c");
    SortBallModel b = a.Copy();
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    b.MoveBall(0, 1);
    EXPECT_EQ(a.ToString(), "ab,,c");
    EXPECT_FALSE(a.Equals(b));
    // Equality compares tube by tube in place, unlike the canonical text, which would be the same
    // for these two.
    EXPECT_FALSE(Board("ab,c").Equals(Board("c,ab")));
}

TEST(CanonicalMoves, MatchTheFirstTubesAndReplayAList) {
    const SortBallModel board = Board("ab,ab,,");
    // Both ends read "ab", so the destination must be the next match after the source, not tube 0
    // again.
    EXPECT_EQ(board.CanonicalToMove(CanonicalMove("ab", "ab")), IndexMove(0, 1));
    EXPECT_EQ(board.CanonicalToMove(CanonicalMove("ab", "")), IndexMove(0, 2));
    EXPECT_EQ(board.MoveToCanonical(IndexMove(1, 3)), CanonicalMove("ab", ""));
    // Each move is matched on the board left by the one before: "ab,ab,," becomes "a,ab,b,", then
    // "a,a,bb,", where the last move finds tubes 0 and 1. The replay does not touch the board
    // itself.
    const std::vector<CanonicalMove> list = {{"ab", ""}, {"ab", "b"}, {"a", "a"}};
    EXPECT_EQ(board.CanonicalToMove(list), (std::vector<IndexMove>{{0, 2}, {1, 2}, {0, 1}}));
    EXPECT_EQ(board.ToString(), "ab,ab,,");
    try {
        board.CanonicalToMove(CanonicalMove("c", ""));
        FAIL();
    } catch (const std::invalid_argument& e) {
        // The message shows the board in canonical order, with the empty tubes first.
        EXPECT_STREQ(e.what(), "Invalid canonical move: (c,) in ,,ab,ab");
    }
}

TEST(Values, EqualityAndHashesOfMovesAndBalls) {
    EXPECT_EQ(IndexMove(1, 2), IndexMove(1, 2));
    EXPECT_NE(IndexMove(1, 2), IndexMove(2, 1));
    // Exclusive or ignores order, so the unequal moves (1,2) and (2,1) share the hash 3. Equality
    // has to tell them apart.
    EXPECT_EQ(IndexMove(5, 3).GetHashCode(), 5 ^ 3);
    EXPECT_EQ(CanonicalMove("ab", "b"), CanonicalMove("ab", "b"));
    EXPECT_EQ(std::hash<CanonicalMove>{}(CanonicalMove("ab", "b")),
              std::hash<std::string>{}("ab") ^ std::hash<std::string>{}("b"));
    EXPECT_EQ(BallModel('c').colorIndex, 2);
    EXPECT_EQ(BallModel(25).ToString(), "z");
    EXPECT_TRUE(BallModel(1).Equals(BallModel('b')));
}
