// SAN and coordinate texts of the engine's own board, the draws it claims and the game line it keeps.
#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/game_end.h"
#include "engine/game_line.h"
#include "engine/san.h"
#include "engine/uci_move.h"

namespace varnix::engine {
namespace {

// Each case holds one move written both ways. The same move is then checked for writing, for
// reading back and for its coordinate form.
struct SanCase {
    const char* name;
    const char* fen;
    const char* coordinate;  // the move, as from-to squares
    const char* san;
};

// The first four cases cover the disambiguation choices. The file comes first (Nbd2) and the rank
// is used when the files match (R1a3). Both are needed when neither alone is unique: queens share
// the h-file and rank 4 (Qh4e1). None is needed when the other knight, on d2, is pinned by the
// bishop on b4 and so cannot legally reach f3. The rest cover en passant, promotion, castling and
// the check and mate marks.
const SanCase kSanCases[] = {
    {"knight by file", "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "b1d2", "Nbd2"},
    {"rook by rank", "4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "a1a3", "R1a3"},
    {"queen by file and rank", "1k6/8/8/8/4Q2Q/K7/8/7Q w - - 0 1", "h4e1", "Qh4e1"},
    {"pinned rival needs none", "4k3/8/8/8/1b6/8/3N4/4K1N1 w - - 0 1", "g1f3", "Nf3"},
    {"en passant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", "exd6"},
    {"promotion capture with check", "3r2k1/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7d8q", "exd8=Q+"},
    {"black promotes", "4k3/8/8/8/8/8/1p6/4K3 b - - 0 1", "b2b1q", "b1=Q+"},
    {"castling with check", "5k2/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", "O-O+"},
    {"mate", "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "a1a8", "Ra8#"},
    {"king capture", "4k3/8/8/8/8/8/4p3/4K3 w - - 0 1", "e1e2", "Kxe2"},
};

// A failed read is reported but does not stop the case. The caller gets Move::none(), so the later
// checks still run and fail visibly.
Move MoveFromCoordinate(const Board& board, const char* text) {
    const std::optional<Move> move = ReadMove(board, text);
    EXPECT_TRUE(move.has_value()) << text;
    return move.value_or(Move::none());
}

TEST(San, WritesTheStandardTextAndLeavesTheBoardAlone) {
    for (const SanCase& c : kSanCases) {
        SCOPED_TRACE(c.name);
        const std::optional<Board> board = Board::FromFen(c.fen);
        ASSERT_TRUE(board.has_value());
        const Move move = MoveFromCoordinate(*board, c.coordinate);
        EXPECT_EQ(MoveToSan(*board, move), c.san);
        // Writing the text means knowing whether the move checks or mates. Comparing against a
        // fresh parse of the same FEN shows that this left the board unchanged.
        EXPECT_EQ(board->Fen(), Board::FromFen(c.fen)->Fen());
        EXPECT_EQ(MoveToUci(move), c.coordinate);
        // What was written reads back as the same move.
        EXPECT_EQ(ReadMove(*board, c.san), move);
    }
}

TEST(San, ReadsWhatTheProgramWritesAndRefusesTheRest) {
    struct Case {
        const char* fen;
        const char* text;
        const char* coordinate;  // nullptr: no move
    };
    const char* start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    const char* castles = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
    // The reader accepts a trailing +!?, a hyphen between squares, a fully qualified piece move,
    // zero-digit castling, castling as a king's coordinates, and a promotion letter without '='.
    // It refuses pawn moves that cannot reach the square, a lower-case piece letter, and castling
    // through pieces. It also refuses the castle written as a king step (Kg1), ambiguous text,
    // promotion with no piece and promotion to a king.
    const Case cases[] = {
        {start, "Nf3+!?", "g1f3"},   {start, "e2-e4", "e2e4"},    {start, "Ng1f3", "g1f3"},
        {start, "e5", nullptr},      {start, "nf3", nullptr},     {start, "O-O", nullptr},
        {castles, "0-0-0", "e1c1"},  {castles, "e1g1", "e1g1"},   {castles, "Kg1", nullptr},
        {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "Nd2", nullptr},  // ambiguous
        {"3r2k1/4P3/8/8/8/8/8/4K3 w - - 0 1", "exd8Q", "e7d8q"},
        {"3r2k1/4P3/8/8/8/8/8/4K3 w - - 0 1", "exd8", nullptr},  // the piece must be named
        {"3r2k1/4P3/8/8/8/8/8/4K3 w - - 0 1", "e8=K", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The FEN is dereferenced unchecked, so every case must carry a valid one.
        const Board board = *Board::FromFen(c.fen);
        const std::optional<Move> move = ReadMove(board, c.text);
        if (c.coordinate == nullptr) {
            EXPECT_FALSE(move.has_value());
        } else {
            ASSERT_TRUE(move.has_value());
            EXPECT_EQ(MoveToUci(*move), c.coordinate);
        }
    }
}

// The draws the engine claims; mate and stalemate are checked through the protocol.
// Plays SAN moves on a line from the FEN and asks what draw may be claimed.
DrawClaim ClaimAfter(const char* fen, std::initializer_list<const char*> moves) {
    GameLine line = *GameLine::FromFen(fen);
    for (const char* text : moves) {
        const std::optional<Move> move = ReadMove(line.Current(), text);
        EXPECT_TRUE(move.has_value()) << text;
        // A text that fails to read is skipped. Later moves are then read on the position it left,
        // while the EXPECT above still fails the test.
        if (move) line.Play(*move);
    }
    // The earlier positions the line kept are what let a repetition be counted.
    return ClaimableDraw(line.Current(), line.Earlier());
}

TEST(GameEnd, ClaimableDraws) {
    const char* knights = "4k3/8/8/8/8/8/8/1N2K1n1 w - - 0 1";
    // After four plies the start position recurs, so it has stood twice and gives no claim yet.
    // After eight plies it stands a third time.
    EXPECT_EQ(ClaimAfter(knights, {"Nc3", "Nh3", "Nb1", "Ng1"}), DrawClaim::None);  // twice
    EXPECT_EQ(ClaimAfter(knights, {"Nc3", "Nh3", "Nb1", "Ng1", "Nc3", "Nh3", "Nb1", "Ng1"}), DrawClaim::Repetition);
    // A clock of 99 plus a quiet rook move reaches 100 half-moves, the fifty-move mark. The next
    // case starts from 98 and reaches only 99.
    EXPECT_EQ(ClaimAfter("4k3/8/8/8/8/8/8/R3K3 w - - 99 70", {"Ra2"}), DrawClaim::FiftyMoves);
    EXPECT_EQ(ClaimAfter("4k3/8/8/8/8/8/8/R3K3 w - - 98 70", {"Ra2"}), DrawClaim::None);
    // The claim holds after a further quiet move, at clock 101.
    EXPECT_EQ(ClaimAfter("4k3/8/8/8/8/8/8/R3K3 w - - 99 70", {"Ra2", "Kd7"}), DrawClaim::FiftyMoves);
    // Taking the rook leaves king and knight against a lone king.
    EXPECT_EQ(ClaimAfter("4k3/8/8/8/8/8/3r4/4K1N1 w - - 0 1", {"Kxd2"}), DrawClaim::InsufficientMaterial);
}

TEST(GameLine, CountsHalfMovesAndSetsTheSideToMove) {
    GameLine line = *GameLine::FromFen("rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2");
    // Move 2 with Black to move gives (2 - 1) * 2 + 1 = 3 plies.
    EXPECT_EQ(line.PliesPlayed(), 3);
    EXPECT_EQ(line.MoveNumber(), 2);
    line.Play(*ReadMove(line.Current(), "Nc6"));
    EXPECT_EQ(line.MoveNumber(), 3);
    // Only positions reached on this line are kept: the FEN's own position and the one after Nc6.
    // This holds even though the ply count from the FEN's numbers is higher.
    EXPECT_EQ(line.WithCurrent().size(), 2u);

    const Board board = *Board::FromFen("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
    const std::optional<Board> black = WithSideToMove(board, Black);
    ASSERT_TRUE(black.has_value());
    EXPECT_EQ(black->SideToMove(), Black);
    // The en passant square belonged to White's turn, so giving Black the move drops it.
    EXPECT_EQ(black->EpSquare(), NoSquare);
    // The black rook on e2 already checks the white king. Handing Black the move would leave the
    // king capturable, so no board is returned.
    EXPECT_FALSE(WithSideToMove(*Board::FromFen("4k3/8/8/8/8/8/4r3/4K3 w - - 0 1"), Black).has_value());
}

}  // namespace
}  // namespace varnix::engine
