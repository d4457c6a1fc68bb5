// varnix-nnue-train --out FILE [--epochs N] [--lr RATE] [--lambda L] [--scale K] [--batch N] [--threads T]
//                   [--holdout F] [--init NET] [--on-written 0|1] [--seed S] [--limit N] DATA...
// Fits the learned evaluation to "FEN;score;result" lines (White's view) by Adam on minibatches, holding out the
// last share of the positions read (whole games) to watch for overfitting, and writes the quantised net after each
// epoch that improves on the held-out games. A few held-out positions are then evaluated by the float net, by it with its weights rounded and, from
// the written file, in the integers the engine uses, so that a quantisation fault shows at once.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <random>
#include <span>

#include "adam.h"
#include "engine/evaluate.h"
#include "batch_gradient.h"
#include "net_file.h"
#include "train_options.h"
#include "training_data.h"

using namespace varnix::bench::nnue_train;

namespace {

// The mean squared miss of a win-chance prediction on the positions' targets.
template <typename Predict>
double MeanLoss(std::span<const PackedPosition> positions, const LossShape& shape, Predict predict) {
    double sum = 0;
    for (const PackedPosition& p : positions) {
        const double miss = predict(p) - TargetOf(p, shape);
        sum += miss * miss;
    }
    return positions.empty() ? 0 : sum / double(positions.size());
}

// The learning rate drops to 0.3 of itself after 60 % and again after 85 % of the epochs.
double LearningRate(const TrainOptions& o, int epoch) {
    const double done = double(epoch) / o.epochs;
    return o.learningRate * (done >= 0.6 ? 0.3 : 1.0) * (done >= 0.85 ? 0.3 : 1.0);
}

// One pass over the training positions in minibatches; the mean of the batches' losses before their steps.
double TrainEpoch(Network& net, std::span<const PackedPosition> train, size_t batchSize, double rate,
                  BatchGradient& gradient, Adam& adam) {
    double lossSum = 0;
    for (size_t at = 0; at < train.size(); at += batchSize) {
        const std::span<const PackedPosition> batch = train.subspan(at, std::min(batchSize, train.size() - at));
        lossSum += gradient.LossAndGradient(net, batch) * double(batch.size());
        adam.Step(net.values, gradient.Gradient().values, rate);
        ClipWeights(net);
    }
    return lossSum / double(train.size());
}

// The float net, the float net with its weights rounded as written, and the written file in integers: rounding
// alone parts the first two, while only a fault in the integer arithmetic or the file parts the last two.
void PrintQuantisationCheck(const Network& net, const varnix::engine::nnue::Network& written, std::span<const PackedPosition> sample) {
    const Network rounded = Dequantise(written);
    for (size_t i = 0; i < std::min<size_t>(5, sample.size()); ++i) {
        std::printf("  position %zu: float %7.1f cp  rounded float %7.1f cp  engine %5d cp  search %5d cp\n", i,
                    EvalCp(net, sample[i]), EvalCp(rounded, sample[i]),
                    EngineEvalCp(written, sample[i]), int(sample[i].score));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<TrainOptions> options = ParseTrainOptions(argc, argv);
    if (!options) {
        std::fputs(kTrainUsage, stderr);
        return 2;
    }
    const TrainOptions& o = *options;

    // Every input is checked before the long read of the data.
    Network net = RandomNetwork(o.seed);
    if (!o.init.empty()) {
        const auto start = ReadNetFile(o.init);
        if (!start || start->onWritten != o.onWritten) {
            std::fprintf(stderr, "cannot read a net of this shape and base from %s\n", o.init.c_str());
            return 1;
        }
        net = Dequantise(*start);
    }
    std::vector<std::ifstream> files;
    for (const std::string& path : o.dataFiles) {
        if (!files.emplace_back(path)) {
            std::fprintf(stderr, "cannot open %s\n", path.c_str());
            return 1;
        }
    }
    std::vector<PackedPosition> positions;
    for (size_t f = 0; f < files.size(); ++f) {
        const LineCounts counts = ReadPositions(files[f], o.limit - positions.size(), positions, o.onWritten);
        std::printf("%s: %zu positions, %zu malformed lines, %zu scores beyond %d skipped\n",
                    o.dataFiles[f].c_str(), counts.kept, counts.malformed, counts.scoreTooLarge, kMaxScore);
    }
    const size_t heldOutCount = size_t(double(positions.size()) * o.holdout);
    if (positions.size() <= heldOutCount) {
        std::fprintf(stderr, "no positions to train on\n");
        return 1;
    }
    std::mt19937_64 rng(o.seed);
    // The held-out positions are the last games read, whole: positions of one game share its result and most
    // of its structure, so a net that learnt some of a game's positions would look better on the rest than it is.
    const std::span<PackedPosition> train(positions.data(), positions.size() - heldOutCount);
    const std::span<const PackedPosition> heldOut(positions.data() + train.size(), heldOutCount);
    const std::span<const PackedPosition> checkSample = heldOut.empty() ? train : heldOut;
    // The marks a fit has to beat: always saying "even", and the written evaluation alone.
    varnix::engine::Evaluator writtenTerms;
    const double evenLoss = MeanLoss(heldOut, o.loss, [](const PackedPosition&) { return 0.5; });
    const double writtenLoss = MeanLoss(heldOut, o.loss, [&](const PackedPosition& p) {
        return WinChance(writtenTerms.Evaluate(Unpack(p)), o.loss);
    });
    std::printf("%zu training, %zu held-out positions; held-out loss of always even odds %.6f, of the written "
                "evaluation %.6f\n", train.size(), heldOut.size(), evenLoss, writtenLoss);

    BatchGradient gradient(o.loss, o.threads);
    Adam adam(Network::kSize);

    // With little data the fit soon learns the training games rather than chess: the file keeps the epoch that
    // did best on the held-out games.
    double bestHeldOut = std::numeric_limits<double>::infinity();
    for (int epoch = 0; epoch < o.epochs; ++epoch) {
        const auto start = std::chrono::steady_clock::now();
        const double rate = LearningRate(o, epoch);
        std::shuffle(train.begin(), train.end(), rng);
        const double trainLoss = TrainEpoch(net, train, o.batch, rate, gradient, adam);
        const double trainSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double heldOutLoss = gradient.Loss(net, heldOut);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("epoch %d  lr %.6f  train %.6f  held-out %.6f  %.1f s  %.0f positions/s\n", epoch + 1, rate,
                    trainLoss, heldOutLoss, seconds, double(train.size()) / trainSeconds);
        if (!heldOut.empty() && heldOutLoss >= bestHeldOut) continue;
        bestHeldOut = heldOutLoss;

        const QuantisedNet quantised = Quantise(net, o.onWritten);
        const auto written = WriteNetFile(o.out, quantised) ? ReadNetFile(o.out) : nullptr;
        if (!written) {
            std::fprintf(stderr, "cannot write %s\n", o.out.c_str());
            return 1;
        }
        PrintQuantisationCheck(net, *written, checkSample);
        std::fflush(stdout);
    }
    return 0;
}
