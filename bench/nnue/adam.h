// Adam: each parameter steps by its gradient's running mean over the root of its running mean square, so rarely
// seen inputs learn as fast as common ones.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace varnix::bench::nnue_train {

class Adam {
public:
    explicit Adam(size_t size);

    void Step(std::span<float> params, std::span<const float> grad, double learningRate);

private:
    static constexpr double kBeta1 = 0.9, kBeta2 = 0.999, kEpsilon = 1e-8;
    std::vector<float> mean_, meanSquare_;
    double beta1Power_ = 1, beta2Power_ = 1;  // for the correction of the means' bias towards their zero start
};

}  // namespace varnix::bench::nnue_train
