// The float net the trainer fits, with its forward and backward pass for one position. All parameters live in one
// array, in the order of the net file, so that the optimiser, the sums of gradients and the clipping each run
// over it as one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/nnue_layout.h"
#include "packed_position.h"

namespace varnix::bench::nnue_train {

constexpr int kHidden = engine::nnue::kHidden;

struct Network {
    static constexpr size_t kW1 = 0;  // kInputs rows of kHidden
    static constexpr size_t kB1 = kW1 + size_t(engine::nnue::kInputs) * kHidden;
    static constexpr size_t kW2 = kB1 + kHidden;  // kOutputBuckets rows of 2 * kHidden, side to move first
    static constexpr size_t kB2 = kW2 + size_t(engine::nnue::kOutputBuckets) * 2 * kHidden;
    static constexpr size_t kSize = kB2 + engine::nnue::kOutputBuckets;

    std::vector<float> values = std::vector<float>(kSize, 0.0f);
};

// Small random input weights around hidden biases of one half, so that most units start inside the clipped
// range where they can learn; small random output weights.
Network RandomNetwork(uint64_t seed);

// The range the quantised weights (input layer times kQuantA) fit in int16 with room to add them up.
constexpr float kWeightClip = 1.98f;
// Clips every weight and hidden bias, leaving the output biases, which are stored in int32.
void ClipWeights(Network& net);

// One position's pass: the accumulators of the side to move, then of the other side, and the output.
struct Pass {
    alignas(64) float acc[2 * kHidden];
    int bucket = 0;
    float out = 0;  // in net units; times kEvalScale it is centipawns
};

void Forward(const Network& net, const Features& features, Pass& pass);
// Adds dOut times the gradient of the pass's output to `grad`.
void Backward(const Network& net, const Features& features, const Pass& pass, float dOut, Network& grad);

// The side to move's evaluation in centipawns.
double EvalCp(const Network& net, const PackedPosition& position);

}  // namespace varnix::bench::nnue_train
