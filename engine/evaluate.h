// Static evaluation in centipawns from the side to move's view.
#pragma once

#include <optional>

#include "engine/board.h"
#include "engine/eval_params.h"
#include "engine/evaluate_trace.h"
#include "engine/nnue_stack.h"
#include "engine/pawn_structure.h"

namespace varnix::engine {

// Judges positions by the written terms under `params`, corrected (or replaced) by a learned network where one
// is given and covers the search's root. The search makes its moves through the evaluator, so that the
// network's sums follow the board.
class Evaluator {
public:
    explicit Evaluator(const EvalParams& params = DefaultEvalParams(), const nnue::Network* net = nullptr);
    // `learned` false: the written terms judge this search even where a network is given.
    void Reset(const Board& root, bool learned = true);
    void MakeMove(Board& board, Move m);
    void UnmakeMove(Board& board);
    void MakeNullMove(Board& board);
    void UnmakeNullMove(Board& board);
    // The board is the one followed since Reset, or any board when the written terms judge.
    int Evaluate(const Board& board);

private:
    int Written(const Board& board);

    const EvalParams& params_;
    PawnCache pawns_;
    std::optional<nnue::AccumulatorStack> learned_;
    bool following_ = false;  // the network judges the board followed since Reset
};

// The same evaluation under `params`, also filling `trace`; without a pawn cache, for the tuner and tests.
int EvaluateTraced(const Board& board, const EvalParams& params, EvalTrace& trace);

// The exchange value of one colour's pieces other than pawns and king.
int NonPawnMaterial(const Board& board, Color c);

}  // namespace varnix::engine
