// The net in the integers the engine reads, converted from and to the float net, and the engine's evaluation
// through it, which shows what the engine will see of the float net.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/nnue.h"
#include "float_network.h"

namespace varnix::bench::nnue_train {

struct QuantisedNet {
    std::vector<int16_t> w1, b1, w2;
    std::vector<int32_t> b2;
    bool onWritten = false;
};

QuantisedNet Quantise(const Network& net, bool onWritten);
Network Dequantise(const engine::nnue::Network& net);

// The engine's evaluation of the position through the net in centipawns, side to move's view.
int EngineEvalCp(const engine::nnue::Network& net, const PackedPosition& position);

}  // namespace varnix::bench::nnue_train
