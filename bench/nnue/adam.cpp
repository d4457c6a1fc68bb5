/*
 * Keeps, for every parameter, running means of its gradient and of its squared gradient, and each
 * Step moves every parameter by the bias-corrected mean over the root of the corrected mean
 * square. params and grad must hold as many values as the size given to the constructor, since all
 * three are indexed alike.
 */
#include "adam.h"

#include <cmath>

namespace varnix::bench::nnue_train {

Adam::Adam(size_t size) : mean_(size, 0.0f), meanSquare_(size, 0.0f) {}

void Adam::Step(std::span<float> params, std::span<const float> grad, double learningRate) {
    beta1Power_ *= kBeta1;
    beta2Power_ *= kBeta2;
    const float b1 = float(kBeta1), b2 = float(kBeta2), eps = float(kEpsilon);
    // The first mean's correction 1/(1 - 0.9^t) is folded into the rate: at step one it is 10,
    // which undoes mean_'s factor of 0.1.
    const float rate = float(learningRate / (1 - beta1Power_));
    const float squareCorrection = float(1 / (1 - beta2Power_));
    for (size_t i = 0; i < params.size(); ++i) {
        mean_[i] = b1 * mean_[i] + (1 - b1) * grad[i];
        meanSquare_[i] = b2 * meanSquare_[i] + (1 - b2) * grad[i] * grad[i];
        params[i] -= rate * mean_[i] / (std::sqrt(meanSquare_[i] * squareCorrection) + eps);
    }
}

}  // namespace varnix::bench::nnue_train
