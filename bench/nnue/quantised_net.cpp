/*
 * Converts between the float net and the engine's integer net by scaling each region of the flat
 * parameter array. Input weights and hidden biases are scaled by kQuantA, output weights by
 * kQuantB, and output biases by their product. Dequantise divides by the same factors, so a value
 * that was rounded and read back differs from the float by at most half of one over its factor.
 */
#include "quantised_net.h"

#include <cmath>

namespace varnix::bench::nnue_train {

using namespace engine;
using nnue::kQuantA;
using nnue::kQuantB;

namespace {

template <typename Int>
std::vector<Int> Scaled(const Network& net, size_t begin, size_t end, double factor) {
    std::vector<Int> out(end - begin);
    // lround rounds halves away from zero, so a scaled 2.5 becomes 3 and -2.5 becomes -3.
    for (size_t i = begin; i < end; ++i) out[i - begin] = Int(std::lround(double(net.values[i]) * factor));
    return out;
}

template <typename Part>
void Unscaled(const Part& in, double factor, Network& net, size_t begin) {
    for (size_t i = 0; i < in.size(); ++i) net.values[begin + i] = float(double(in[i]) / factor);
}

}  // namespace

QuantisedNet Quantise(const Network& net, bool onWritten) {
    return {Scaled<int16_t>(net, Network::kW1, Network::kB1, kQuantA),
            Scaled<int16_t>(net, Network::kB1, Network::kW2, kQuantA),
            Scaled<int16_t>(net, Network::kW2, Network::kB2, kQuantB),
            Scaled<int32_t>(net, Network::kB2, Network::kSize, double(kQuantA) * kQuantB), onWritten};
}

Network Dequantise(const nnue::Network& q) {
    Network net;
    Unscaled(q.inputWeights, kQuantA, net, Network::kW1);
    Unscaled(q.hiddenBias, kQuantA, net, Network::kB1);
    Unscaled(q.outputWeights, kQuantB, net, Network::kW2);
    Unscaled(q.outputBias, double(kQuantA) * kQuantB, net, Network::kB2);
    return net;
}

// Unpack drops castling rights, en passant and move counts, so the engine evaluates only the board
// as the pack keeps it.
int EngineEvalCp(const nnue::Network& net, const PackedPosition& position) { return nnue::Evaluate(net, Unpack(position)); }

}  // namespace varnix::bench::nnue_train
