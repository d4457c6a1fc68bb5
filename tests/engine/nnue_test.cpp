#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/board.h"
#include "engine/evaluate.h"
#include "engine/movegen.h"
#include "engine/nnue.h"
#include "engine/nnue_stack.h"

using namespace varnix::engine;

namespace {

// A network of random weights in the trained range, as a file's bytes; `onWritten`: a correction to the written
// evaluation.
std::vector<unsigned char> RandomNetworkFile(uint32_t seed, bool onWritten = false) {
    std::mt19937 rng(seed);
    std::vector<unsigned char> bytes(nnue::kMagic, nnue::kMagic + 4);
    auto put = [&](auto value) {
        unsigned char raw[sizeof(value)];
        std::memcpy(raw, &value, sizeof(value));
        bytes.insert(bytes.end(), raw, raw + sizeof(value));
    };
    for (uint32_t v : {nnue::kVersion, uint32_t(nnue::kInputs), uint32_t(nnue::kHidden), uint32_t(nnue::kOutputBuckets),
                       uint32_t(onWritten)})
        put(v);
    std::uniform_int_distribution<int> input(-80, 80), bias(0, 250), output(-2000, 2000);
    for (int i = 0; i < nnue::kInputs * nnue::kHidden; ++i) put(int16_t(input(rng)));
    for (int i = 0; i < nnue::kHidden; ++i) put(int16_t(bias(rng)));
    for (int i = 0; i < nnue::kOutputBuckets * 2 * nnue::kHidden; ++i) put(int16_t(output(rng)));
    for (int i = 0; i < nnue::kOutputBuckets; ++i) put(int32_t(output(rng) * 1000));
    return bytes;
}

}  // namespace

TEST(LearnedEvaluation, ReadsOnlyWholeNetworksOfItsShape) {
    const std::vector<unsigned char> good = RandomNetworkFile(1);
    EXPECT_NE(nnue::ReadNetwork(good), nullptr);
    EXPECT_EQ(nnue::ReadNetwork({good.data(), good.size() - 1}), nullptr);
    std::vector<unsigned char> longer = good;
    longer.push_back(0);
    EXPECT_EQ(nnue::ReadNetwork(longer), nullptr);
    for (size_t at : {size_t(0), size_t(4), size_t(12), size_t(21)}) {  // magic, version, hidden size, base
        std::vector<unsigned char> damaged = good;
        damaged[at] ^= 1;
        EXPECT_EQ(nnue::ReadNetwork(damaged), nullptr) << at;
    }
    EXPECT_EQ(nnue::ReadNetwork({}), nullptr);
}

TEST(LearnedEvaluation, BuiltInNetworkReads) { EXPECT_NE(nnue::BuiltInNetwork(), nullptr); }

// Sums kept move by move must be exactly the sums over the board, through captures, promotions, en passant,
// castling, kings crossing to the other wing and null moves, and back again on the way up.
TEST(LearnedEvaluation, IncrementalSumsMatchTheBoard) {
    const auto net = nnue::ReadNetwork(RandomNetworkFile(2));
    ASSERT_NE(net, nullptr);
    std::mt19937 rng(7);
    const char* starts[] = {
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "8/2P3k1/8/3pP3/8/8/1p3K2/8 w - d6 0 1",
    };
    for (const char* fen : starts) {
        Board board = *Board::FromFen(fen);
        nnue::AccumulatorStack stack(*net);
        stack.Reset(board);
        std::vector<int> seen{stack.Evaluate(board)};
        std::vector<bool> nulls;
        for (int ply = 0; ply < 120; ++ply) {
            MoveList moves;
            GenerateLegal(board, moves);
            const bool pass = !board.InCheck() && rng() % 10 == 0;
            if (moves.Empty() && !pass) break;
            if (pass) stack.MakeNullMove(board);
            else stack.MakeMove(board, moves[int(rng() % unsigned(moves.Size()))]);
            nulls.push_back(pass);
            ASSERT_EQ(stack.Evaluate(board), nnue::Evaluate(*net, board)) << fen << " at ply " << ply << ": " << board.Fen();
            seen.push_back(stack.Evaluate(board));
        }
        while (!nulls.empty()) {
            if (nulls.back()) stack.UnmakeNullMove(board);
            else stack.UnmakeMove(board);
            nulls.pop_back();
            seen.pop_back();
            ASSERT_EQ(stack.Evaluate(board), seen.back()) << fen;
        }
        EXPECT_EQ(board.Fen(), Board::FromFen(fen)->Fen());
    }
}

// Each side sees the board from its own seat, so a position and its colour-flipped twin score the same.
TEST(LearnedEvaluation, SymmetricUnderColourFlip) {
    const auto net = nnue::ReadNetwork(RandomNetworkFile(3));
    const auto board = Board::FromFen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    const auto flipped = Board::FromFen("r3k2r/pppbbppp/2n2q1P/1P2p3/3pn3/BN2PNP1/P1PPQPB1/R3K2R b KQkq - 0 1");
    EXPECT_EQ(nnue::Evaluate(*net, *board), nnue::Evaluate(*net, *flipped));
}

// Boards the network was not made for (blocked squares, a missing king) are judged by the written terms.
TEST(LearnedEvaluation, UncoveredBoardsFallBackToTheWrittenTerms) {
    BoardSetup setup;
    setup.pieces[E1] = WhiteKing;
    setup.pieces[D4] = WhiteQueen;
    setup.pieces[A7] = BlackPawn;
    const Board kingless = Board::FromSetup(setup);
    setup.pieces[E8] = BlackKing;
    setup.blockers = SquareBB(D5);
    const Board blocked = Board::FromSetup(setup);
    const auto net = nnue::ReadNetwork(RandomNetworkFile(4));
    for (const Board& b : {kingless, blocked}) {
        EXPECT_FALSE(nnue::Covers(b));
        Evaluator learned(DefaultEvalParams(), net.get()), written;
        learned.Reset(b);
        EXPECT_EQ(learned.Evaluate(b), written.Evaluate(b));
    }
}

// A correction is added to the written evaluation, and fades with it as the fifty-move count grows.
TEST(LearnedEvaluation, CorrectionAddsToTheWrittenEvaluation) {
    const auto net = nnue::ReadNetwork(RandomNetworkFile(5, true));
    ASSERT_TRUE(net && net->onWritten);
    for (const char* fen : {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                            "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 b - - 60 70"}) {
        const Board board = *Board::FromFen(fen);
        Evaluator learned(DefaultEvalParams(), net.get()), written;
        learned.Reset(board);
        const int correction = nnue::Evaluate(*net, board) * (200 - board.HalfmoveClock()) / 200;
        EXPECT_NE(correction, 0) << fen;
        EXPECT_EQ(learned.Evaluate(board), written.Evaluate(board) + correction) << fen;
    }
}
