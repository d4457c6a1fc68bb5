/*
 * Parses the command line as --key value pairs followed by the data file paths, checking every
 * number against its range. Parsing stops at the first argument that does not begin with "--", and
 * all later arguments become data files. An option given twice keeps its last value.
 */
#include "train_options.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace varnix::bench::nnue_train {

const char* const kTrainUsage =
    "usage: varnix-nnue-train --out FILE [--epochs N] [--lr RATE] [--lambda L] [--scale K] [--batch N] "
    "[--threads T] [--holdout F] [--init NET] [--on-written 0|1] [--seed S] [--limit N] DATA...\n";

namespace {

template <typename T>
bool Read(std::string_view text, T& value, T low, T high) {
    // Accepts only text that from_chars consumes in full and that lies in [low, high]: "12x"
    // fails, and so does "0" for --epochs.
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    return err == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

}  // namespace

std::optional<TrainOptions> ParseTrainOptions(int argc, const char* const* argv) {
    TrainOptions o;
    int i = 1;
    for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; i += 2) {
        // An option in last place with no value fails, rather than reading past argv.
        if (i + 1 >= argc) return std::nullopt;
        const std::string_view key = argv[i], value = argv[i + 1];
        bool ok = true;
        if (key == "--out") o.out = value;
        else if (key == "--init") o.init = value;
        else if (key == "--on-written") {
            // Only "0" or "1" is accepted; any other value is refused below, even though onWritten
            // was already set to false.
            ok = value == "0" || value == "1";
            o.onWritten = value == "1";
        }
        else if (key == "--epochs") ok = Read(value, o.epochs, 1, 1000000);
        else if (key == "--lr") ok = Read(value, o.learningRate, 1e-12, 1.0);
        else if (key == "--lambda") ok = Read(value, o.loss.lambda, 0.0, 1.0);
        else if (key == "--scale") ok = Read(value, o.loss.scale, 1.0, 1e6);
        else if (key == "--batch") ok = Read(value, o.batch, size_t(1), size_t(1) << 30);
        else if (key == "--threads") ok = Read(value, o.threads, 1, 256);
        else if (key == "--holdout") ok = Read(value, o.holdout, 0.0, 0.99);
        else if (key == "--seed") ok = Read(value, o.seed, uint64_t(0), std::numeric_limits<uint64_t>::max());
        else if (key == "--limit") ok = Read(value, o.limit, size_t(1), std::numeric_limits<size_t>::max());
        else ok = false;
        if (!ok) return std::nullopt;
    }
    // Everything from the first argument without "--" onwards is a data file, including any later
    // arguments that do begin with "--".
    o.dataFiles.assign(argv + i, argv + argc);
    // Both --out and at least one data file are required.
    if (o.out.empty() || o.dataFiles.empty()) return std::nullopt;
    return o;
}

}  // namespace varnix::bench::nnue_train
