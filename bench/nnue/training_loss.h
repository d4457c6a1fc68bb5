// What the net is fitted to: a blend of the search's score and the game's result, both as a win chance, and the
// net's evaluation as a win chance on the same scale.
#pragma once

#include <cmath>

#include "packed_position.h"

namespace varnix::bench::nnue_train {

struct LossShape {
    double lambda = 0.75;  // the share of the search's score in the target; the rest is the game's result
    double scale = 200;    // centipawns to win chance: sigmoid(cp / scale)
};

inline double WinChance(double cp, const LossShape& shape) { return 1.0 / (1.0 + std::exp(-cp / shape.scale)); }

inline double TargetOf(const PackedPosition& p, const LossShape& shape) {
    return shape.lambda * WinChance(p.score, shape) + (1 - shape.lambda) * p.halfPoints * 0.5;
}

}  // namespace varnix::bench::nnue_train
