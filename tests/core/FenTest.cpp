/*
 * Checks FEN reading and writing through the shared FromFen helper, FenToPosition and
 * PositionToFen, including how loosely the reader treats odd fields, and checks the small board
 * predicates. Most tests read a FEN and then compare single fields such as EpFile, BlackToMove and
 * the castling values, or write the position back. Squares are addressed as file and row, with row
 * 1 holding Black's back rank, as the start position shows.
 */
#include "core/Fen.h"
#include "core/GameState.h"
#include "core/Position.h"

#include "NotationTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace varnix {
namespace {

const auto Read = testing::FromFen;

// Only the en-passant file is stored. The writer puts it on rank 3 when Black is to move and rank
// 6 when White is, so changing BlackToMove from -1 to 0 turns e3 into e6.
TEST(Fen, ReadsAndWritesBackWithTheEnPassantSquareFromTheSideToMove) {
    const Position start = Read(StandardStartFen);
    EXPECT_EQ(PieceAt(start, 1, 1), BlackRook);
    EXPECT_EQ(PieceAt(start, 4, 8), WhiteQueen);
    EXPECT_EQ(PositionToFen(start), StandardStartFen);
    Position p = Read("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    EXPECT_EQ(p.EpFile, 5);
    EXPECT_EQ(p.BlackToMove, -1);
    EXPECT_EQ(PositionToFen(p), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    p.BlackToMove = 0;
    EXPECT_EQ(PositionToFen(p), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 1");
}

// Any side letter but a lower-case w means Black.
TEST(Fen, CastlingFieldIsReadBySubstringAndWrittenPerSide) {
    // For White, "KQ" as a substring gives 3, else "K" gives 1. So "QKkq" gives White 1, because
    // "KQ" is not in it and "K" is found before "Q" counts. Black reads "kq", "k" and "q" the same
    // way, so "Kq" gives Black 2.
    const struct {
        const char* field;
        int white, black;
    } cases[] = {{"QKkq", 1, 3}, {"Kq", 1, 2}, {"-", 0, 0}, {"kqKQ", 3, 3}, {"qk", 0, 1}};
    for (const auto& c : cases) {
        const Position p = Read(std::string("8/8/8/8/8/8/8/8 w ") + c.field + " - 0 1");
        EXPECT_EQ(p.WhiteCastle, c.white) << c.field;
        EXPECT_EQ(p.BlackCastle, c.black) << c.field;
    }
    // An upper-case W and a missing side field both read as Black to move.
    Position p = Read("8/8/8/8/8/8/8/8 W - - 0 1");
    EXPECT_EQ(p.BlackToMove, -1);
    EXPECT_EQ(Read("8/8/8/8/8/8/8/8").BlackToMove, -1);
    // The writer turns BlackCastle 2 into "q".
    p.BlackCastle = 2;
    EXPECT_EQ(PositionToFen(p), "8/8/8/8/8/8/8/8 b q - 0 1");
}

TEST(Fen, ExtraLettersAndSeparatorsAreNotChecked) {
    // The unknown letters are kept as codes that the writer maps back to the same letters. A board
    // without slashes is still split into eight ranks, and the writer adds the slashes back.
    const Position p = Read("vVdD4/8/8/8/8/8/8/8 w - - 0 1");
    EXPECT_TRUE(PieceAt(p, 1, 1) == 14 && PieceAt(p, 2, 1) == 13 && PieceAt(p, 3, 1) == 16 && PieceAt(p, 4, 1) == 15);
    EXPECT_EQ(PositionToFen(p), "vVdD4/8/8/8/8/8/8/8 w - - 0 1");
    EXPECT_EQ(PositionToFen(Read("88888888 w - - 0 1")), "8/8/8/8/8/8/8/8 w - - 0 1");
}

TEST(Fen, RunPastTheLastSquareIsDroppedAndShortBoardsKeepTheRest) {
    // A zeroed position with a king on h1 (file 8, row 8) shows which squares a short or overlong
    // board leaves alone.
    Position p{};
    p.Board[BoardIndex(8, 8)] = WhiteKing;
    FenToPosition("8/8/8/8/8/8/8/7", p); // one square short: h1 keeps its king
    EXPECT_EQ(PieceAt(p, 8, 8), WhiteKing);
    // Board[0] is saved to check that digits running past h1 leave it unchanged.
    const unsigned char before = p.Board[0];
    FenToPosition("8/8/8/8/8/8/8/78 w - - 0 1", p); // eight more digits spill past h1
    EXPECT_EQ(PieceAt(p, 8, 8), Empty);
    EXPECT_EQ(p.Board[0], before);
    // The side field after the overrun is still read.
    EXPECT_EQ(p.BlackToMove, 0);
}

TEST(Fen, EnPassantFieldReadsOnlyTheFileLetter) {
    // Only the file letter counts: "a9" still gives file 1, while a missing field or a letter
    // outside a to h gives 0.
    EXPECT_EQ(Read("8/8/8/8/8/8/8/8 b - a9 0 1").EpFile, 1);
    EXPECT_EQ(Read("8/8/8/8/8/8/8/8 w KQ").EpFile, 0);
    EXPECT_EQ(Read("8/8/8/8/8/8/8/8 w - z6 0 1").EpFile, 0);
}

TEST(Fen, WriterSkipsUnknownCodes) {
    Position p = Read("8/8/8/8/8/8/8/8 w - - 0 1");
    // A code the writer does not know is skipped and is not counted as empty, so the first rank
    // comes out as "7".
    p.Board[BoardIndex(1, 1)] = 200;
    EXPECT_EQ(PositionToFen(p).substr(0, 3), "7/8");
}

// The control's click handling and the notation writer lean on these; nothing above them would notice a shifted edge.
TEST(Position, PredicatesAtTheirBoundaries) {
    // By these checks white codes are 1 to 6 and black codes 7 to 12, with 13 being neither. A
    // file or row outside 1..8 is off the board, IsEven handles negatives, and ColourByte maps -1
    // to 1 and 0 to 0.
    EXPECT_TRUE(IsWhitePiece(1) && IsWhitePiece(6) && !IsWhitePiece(0) && !IsWhitePiece(7) && !IsWhitePiece(13));
    EXPECT_TRUE(IsBlackPiece(7) && IsBlackPiece(12) && !IsBlackPiece(6) && !IsBlackPiece(13));
    EXPECT_TRUE(IsOffBoard(0, 4) && IsOffBoard(9, 4) && IsOffBoard(4, -1) && !IsOffBoard(1, 8));
    EXPECT_TRUE(IsEven(-4) && !IsEven(-3) && ColourByte(-1) == 1 && ColourByte(0) == 0);
}

} // namespace
} // namespace varnix
