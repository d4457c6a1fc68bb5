// The mean loss over a batch of positions and its gradient, with each worker thread summing its slice of the
// batch into a buffer of its own.
#pragma once

#include <span>
#include <vector>

#include "float_network.h"
#include "training_loss.h"

namespace varnix::bench::nnue_train {

class BatchGradient {
public:
    BatchGradient(LossShape shape, int threads);

    // The mean squared difference between the net's and the target's win chances.
    double Loss(const Network& net, std::span<const PackedPosition> batch);
    // The same, also leaving the gradient of that mean in Gradient().
    double LossAndGradient(const Network& net, std::span<const PackedPosition> batch);
    const Network& Gradient() const { return buffers_[0]; }

private:
    double Run(const Network& net, std::span<const PackedPosition> batch, bool withGradient);

    LossShape shape_;
    int threads_;
    std::vector<Network> buffers_;  // one per thread once a gradient was asked for
};

}  // namespace varnix::bench::nnue_train
