/*
 * Builds the trainer's float net: random start, clipping, and the forward and backward passes for
 * one position. Forward fills two accumulators, side to move first, by adding each man's
 * input-weight row to the hidden biases. It then picks the output bucket from the count of men and
 * sums the squared clipped activations times that bucket's weights. Backward reads the Pass that
 * Forward filled for the same net and features, so Forward must run first with matching arguments.
 */
#include "float_network.h"

#include <algorithm>
#include <random>

namespace varnix::bench::nnue_train {

using namespace engine;

namespace {

float Clipped(float x) { return std::min(std::max(x, 0.0f), 1.0f); }

}  // namespace

Network RandomNetwork(uint64_t seed) {
    Network net;
    std::mt19937_64 rng(seed);
    // About thirty men add up to a spread of about ±0.3 around the biases' 0.5.
    std::uniform_real_distribution<float> input(-0.1f, 0.1f), output(-0.02f, 0.02f);
    float* v = net.values.data();
    // The layout's regions in order: input weights, hidden biases at 0.5, output weights; output
    // biases keep the zero a Network starts with.
    std::generate(v + Network::kW1, v + Network::kB1, [&] { return input(rng); });
    std::fill(v + Network::kB1, v + Network::kW2, 0.5f);
    std::generate(v + Network::kW2, v + Network::kB2, [&] { return output(rng); });
    return net;
}

void ClipWeights(Network& net) {
    float* v = net.values.data();
    // Stopping at kB2 leaves the output biases unclipped; a weight of 2.5 becomes 1.98.
    for (size_t i = 0; i < Network::kB2; ++i) v[i] = std::min(std::max(v[i], -kWeightClip), kWeightClip);
}

void Forward(const Network& net, const Features& features, Pass& pass) {
    const float* v = net.values.data();
    const Color views[2] = {features.sideToMove, ~features.sideToMove};
    for (int half = 0; half < 2; ++half) {
        float* acc = pass.acc + half * kHidden;
        // The accumulator itself is never clipped; clipping applies only where it is read.
        std::copy_n(v + Network::kB1, kHidden, acc);
        for (const uint16_t feature : features.View(views[half])) {
            const float* row = v + Network::kW1 + size_t(feature) * kHidden;
            for (int j = 0; j < kHidden; ++j) acc[j] += row[j];
        }
    }
    pass.bucket = nnue::OutputBucket(features.men);
    // The bucket's row holds 2 * kHidden weights, its side-to-move half first, in the same order
    // as acc.
    const float* w2 = v + Network::kW2 + size_t(pass.bucket) * 2 * kHidden;
    float out = v[Network::kB2 + pass.bucket];
#pragma omp simd reduction(+ : out)
    for (int j = 0; j < 2 * kHidden; ++j) {
        const float c = Clipped(pass.acc[j]);
        out += c * c * w2[j];
    }
    pass.out = out;
}

void Backward(const Network& net, const Features& features, const Pass& pass, float dOut, Network& grad) {
    const float* w2 = net.values.data() + Network::kW2 + size_t(pass.bucket) * 2 * kHidden;
    float* g = grad.values.data();
    float* gw2 = g + Network::kW2 + size_t(pass.bucket) * 2 * kHidden;
    // The output is linear in its bias, so the bias's gradient is dOut itself.
    g[Network::kB2 + pass.bucket] += dOut;
    alignas(64) float dAcc[2 * kHidden];
    for (int j = 0; j < 2 * kHidden; ++j) {
        const float x = pass.acc[j], c = Clipped(x);
        gw2[j] += dOut * c * c;
        // The square's slope 2x inside the clipped range, none outside it.
        dAcc[j] = x > 0.0f && x < 1.0f ? 2.0f * c * dOut * w2[j] : 0.0f;
    }
    const Color views[2] = {features.sideToMove, ~features.sideToMove};
    float* gb1 = g + Network::kB1;
    for (int half = 0; half < 2; ++half) {
        const float* d = dAcc + half * kHidden;
        // Both halves add to the one hidden-bias vector, so the two views' slopes sum there.
        for (int j = 0; j < kHidden; ++j) gb1[j] += d[j];
        for (const uint16_t feature : features.View(views[half])) {
            float* row = g + Network::kW1 + size_t(feature) * kHidden;
            // Both views index the same input rows, so a row used by both views receives both
            // halves' slopes.
            for (int j = 0; j < kHidden; ++j) row[j] += d[j];
        }
    }
}

double EvalCp(const Network& net, const PackedPosition& position) {
    Pass pass;
    Forward(net, FeaturesOf(position), pass);
    return double(pass.out) * nnue::kEvalScale;
}

}  // namespace varnix::bench::nnue_train
