// The trainer's command line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "training_loss.h"

namespace varnix::bench::nnue_train {

struct TrainOptions {
    std::string out;
    std::string init;  // a net file to continue from; empty to start from random weights
    bool onWritten = false;  // the net learns a correction added to the written evaluation
    int epochs = 20;
    double learningRate = 0.001;
    LossShape loss;
    size_t batch = 16384;
    int threads = 2;
    double holdout = 0.02;
    uint64_t seed = 1;
    size_t limit = std::numeric_limits<size_t>::max();
    std::vector<std::string> dataFiles;
};

extern const char* const kTrainUsage;

// Nothing when an option is unknown, lacks its value or has one out of range, or no output or data is named.
std::optional<TrainOptions> ParseTrainOptions(int argc, const char* const* argv);

}  // namespace varnix::bench::nnue_train
