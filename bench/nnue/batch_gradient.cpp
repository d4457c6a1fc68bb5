/*
 * Splits a batch into one contiguous slice per thread; the caller's thread takes slice 0 and
 * helper threads take the rest. Each position gets a forward pass and a squared win-chance miss
 * and, when a gradient is asked for, a backward pass into that thread's own buffer. After the
 * join, the buffers are summed into buffer 0, which Gradient() returns, and the losses are
 * averaged over the batch. Buffers are made only on the first gradient request, so Loss alone
 * needs none.
 */
#include "batch_gradient.h"

#include <algorithm>
#include <thread>

namespace varnix::bench::nnue_train {

BatchGradient::BatchGradient(LossShape shape, int threads) : shape_(shape), threads_(std::max(threads, 1)) {}

double BatchGradient::Loss(const Network& net, std::span<const PackedPosition> batch) {
    return Run(net, batch, false);
}

double BatchGradient::LossAndGradient(const Network& net, std::span<const PackedPosition> batch) {
    // Sized once only; Run zeroes each buffer itself before use, so reusing them across batches
    // needs no clearing here.
    if (buffers_.empty()) buffers_.resize(size_t(threads_));
    return Run(net, batch, true);
}

double BatchGradient::Run(const Network& net, std::span<const PackedPosition> batch, bool withGradient) {
    if (batch.empty()) return 0;
    // d(mean loss)/d(out), less the per-position factor 2 (p - t) p (1 - p).
    const double dOutScale = engine::nnue::kEvalScale / shape_.scale / double(batch.size());
    std::vector<double> losses(size_t(threads_), 0.0);
    auto work = [&](int t) {
        // With 10 positions and 3 threads, t = 0, 1 and 2 get [0,3), [3,6) and [6,10), so the
        // slices cover the batch without overlap.
        const size_t begin = batch.size() * size_t(t) / size_t(threads_);
        const size_t end = batch.size() * size_t(t + 1) / size_t(threads_);
        Network* grad = withGradient ? &buffers_[size_t(t)] : nullptr;
        if (grad) std::fill(grad->values.begin(), grad->values.end(), 0.0f);
        Pass pass;
        double loss = 0;
        for (size_t i = begin; i < end; ++i) {
            const Features features = FeaturesOf(batch[i]);
            Forward(net, features, pass);
            const double p = WinChance(batch[i].base + double(pass.out) * engine::nnue::kEvalScale, shape_);
            const double diff = p - TargetOf(batch[i], shape_);
            loss += diff * diff;
            if (grad) Backward(net, features, pass, float(2 * diff * p * (1 - p) * dOutScale), *grad);
        }
        losses[size_t(t)] = loss;
    };
    {
        std::vector<std::jthread> helpers;
        for (int t = 1; t < threads_; ++t) helpers.emplace_back(work, t);
        work(0);
    }
    // This sum runs after the join, and each worker wrote only its own buffer and its own losses
    // slot, so no locks are needed.
    if (withGradient) {
        float* sum = buffers_[0].values.data();
        for (int t = 1; t < threads_; ++t) {
            const float* part = buffers_[size_t(t)].values.data();
            for (size_t i = 0; i < Network::kSize; ++i) sum[i] += part[i];
        }
    }
    double total = 0;
    for (const double loss : losses) total += loss;
    return total / double(batch.size());
}

}  // namespace varnix::bench::nnue_train
