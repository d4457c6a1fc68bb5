// The search's accumulators, one per ply: each move changes a few inputs, so a child's sums are its parent's
// plus a few rows of weights, not a sum over the whole board.
#pragma once

#include <vector>

#include "engine/board.h"
#include "engine/nnue.h"

namespace varnix::engine::nnue {

class AccumulatorStack {
public:
    explicit AccumulatorStack(const Network& net) : net_(net), stack_(kMaxDepth) {}

    void Reset(const Board& root);
    // Makes m on the board and brings the sums after it; m must be legal there.
    void MakeMove(Board& board, Move m);
    void MakeNullMove(Board& board);
    void UnmakeMove(Board& board);
    void UnmakeNullMove(Board& board);
    const Network& Net() const { return net_; }
    // Centipawns from the side to move's view; the board is the one the stack follows.
    int Evaluate(const Board& board) const;

private:
    static constexpr int kMaxDepth = 160;  // the search's deepest line, null moves included, with room to spare

    const Network& net_;
    std::vector<Accumulator> stack_;
    int top_ = -1;
};

}  // namespace varnix::engine::nnue
