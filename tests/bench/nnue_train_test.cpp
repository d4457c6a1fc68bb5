#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "adam.h"
#include "batch_gradient.h"
#include "net_file.h"
#include "training_data.h"

using namespace varnix::engine;
using namespace varnix::bench::nnue_train;

namespace {

// Distinct men counts, both sides to move, fixed targets (White's view).
const char* const kLines[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1;20;0.5",
    "4k3/8/8/8/8/8/PPP5/4KN2 w - - 0 1;350;1",
    "4k3/8/8/8/8/8/PPP5/4KN2 b - - 0 1;350;1",
    "r3k3/8/8/8/8/8/8/2N1K3 b - - 0 1;-200;0",
    "r3k2r/ppp2ppp/2n5/3qp3/8/2N2N2/PPPQ1PPP/2KR3R w - - 0 1;-150;0.5",
    "4k3/pppppppp/8/8/8/8/PPPPPPPP/3QK3 w - - 0 1;900;1",
};

bool SmallerMagnitude(float a, float b) { return std::abs(a) < std::abs(b); }

std::vector<PackedPosition> SyntheticSet(int copies) {
    std::vector<PackedPosition> set;
    for (int c = 0; c < copies; ++c) {
        for (const char* line : kLines) {
            PackedPosition p;
            EXPECT_EQ(ParseLine(line, p), LineKind::Kept) << line;
            set.push_back(p);
        }
    }
    return set;
}

}  // namespace

TEST(NnueTrainData, ReadsLinesInTheSideToMovesViewAndSkipsBadOnes) {
    PackedPosition p;
    ASSERT_EQ(ParseLine("4k3/8/8/8/8/8/PPP5/4KN2 b - - 0 1;350;1\r", p), LineKind::Kept);
    EXPECT_EQ(p.sideToMove, Black);
    EXPECT_EQ(p.score, -350);
    EXPECT_EQ(p.halfPoints, 0);
    ASSERT_EQ(ParseLine("4k3/8/8/8/8/8/PPP5/4KN2 w - - 0 1;-20;0.5", p), LineKind::Kept);
    EXPECT_EQ(p.score, -20);
    EXPECT_EQ(p.halfPoints, 1);
    EXPECT_EQ(PopCount(p.occupied), 6);

    for (const char* bad : {"4k3/8/8/8/8/8/PPP5/4KN2 w - - 0 1;12", "4k3/8/8/8/8/8/PPP5/4KN2 w - - 0 1;12x;1",
                            "4k3/8/8/8/8/8/PPP5/4KN2 w - - 0 1;12;0.7", "8/8/8/8/8/8/PPP5/4K3 w - - 0 1;12;1",
                            ";12;1", "nonsense"})
        EXPECT_EQ(ParseLine(bad, p), LineKind::Malformed) << bad;
    EXPECT_EQ(ParseLine("4k3/8/8/8/8/8/PPP5/4KN2 w - - 0 1;-4001;0", p), LineKind::ScoreTooLarge);

    std::istringstream in(std::string(kLines[0]) + "\nbad line\n\n" + kLines[1] + "\n" + kLines[2] + "\n");
    std::vector<PackedPosition> read;
    const LineCounts counts = ReadPositions(in, 2, read);
    EXPECT_EQ(counts.kept, 2u);
    EXPECT_EQ(counts.malformed, 1u);
    EXPECT_EQ(read.size(), 2u);
}

// White's king on g1 turns White's view about the middle file, Black's on b8 leaves Black's as it is, so both
// views see their own king on b1 (5 * 64 + 1) and the enemy king on g8 (11 * 64 + 62).
TEST(NnueTrainData, EachViewMirrorsTheFilesByItsOwnKing) {
    PackedPosition p;
    ASSERT_EQ(ParseLine("1k6/8/8/8/8/8/8/6K1 w - - 0 1;0;0.5", p), LineKind::Kept);
    const Features features = FeaturesOf(p);
    for (const Color view : {White, Black}) {
        std::vector<uint16_t> seen(features.View(view).begin(), features.View(view).end());
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, (std::vector<uint16_t>{321, 766})) << "view " << int(view);
    }
}

// The gradient matches finite differences in every part of the net and does not depend on how many threads
// share the batch; Adam steps then fit the set.
TEST(NnueTrainNetwork, GradientIsRightAndTrainingFitsASmallSet) {
    const std::vector<PackedPosition> set = SyntheticSet(50);
    Network net = RandomNetwork(3);
    // Input weights wide enough that many units sit clipped at either end, where no gradient may pass.
    for (size_t i = Network::kW1; i < Network::kB1; ++i) net.values[i] *= 8;
    BatchGradient one({}, 1), two({}, 2);
    const double startLoss = two.LossAndGradient(net, set);
    EXPECT_NEAR(one.LossAndGradient(net, set), startLoss, 1e-9);
    const std::vector<float>& g = two.Gradient().values;
    const float largest = *std::max_element(g.begin(), g.end(), SmallerMagnitude);
    for (size_t i = 0; i < Network::kSize; ++i) ASSERT_NEAR(one.Gradient().values[i], g[i], 1e-5 * std::abs(largest));

    const size_t parts[] = {Network::kW1, Network::kB1, Network::kW2, Network::kB2, Network::kSize};
    for (int part = 0; part < 4; ++part) {
        const auto begin = g.begin() + std::ptrdiff_t(parts[part]), end = g.begin() + std::ptrdiff_t(parts[part + 1]);
        const size_t i = size_t(std::max_element(begin, end, SmallerMagnitude) - g.begin());
        const float h = 1e-3f;
        Network plus = net, minus = net;
        plus.values[i] += h;
        minus.values[i] -= h;
        const double numeric = (one.Loss(plus, set) - one.Loss(minus, set)) / (2 * h);
        EXPECT_NEAR(numeric, g[i], 0.03 * std::abs(g[i])) << "part " << part;
    }

    Adam adam(Network::kSize);
    for (int step = 0; step < 200; ++step) {
        two.LossAndGradient(net, set);
        adam.Step(net.values, two.Gradient().values, 0.005);
        ClipWeights(net);
    }
    EXPECT_LT(two.Loss(net, set), startLoss / 10);
}

// The engine's own reader takes the file back with every weight as rounded, and the engine's evaluation through
// it agrees with the float net carrying the same rounded weights.
TEST(NnueTrainNetFile, EngineReadsItBackAndEvaluatesAsTheRoundedFloatNet) {
    namespace layout = varnix::engine::nnue;
    const std::vector<PackedPosition> set = SyntheticSet(1);
    Network net = RandomNetwork(5);
    net.values[Network::kB2 + layout::kOutputBuckets - 1] = -0.37f;
    const QuantisedNet quantised = Quantise(net, true);
    const std::string path = (std::filesystem::temp_directory_path() / "varnix_nnue_train_test.vxnn").string();
    ASSERT_TRUE(WriteNetFile(path, quantised));

    const auto read = ReadNetFile(path);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->onWritten);
    const Network rounded = Dequantise(*read);
    for (size_t i = 0; i < Network::kSize; ++i) {
        const double scale = i < Network::kW2   ? layout::kQuantA
                             : i < Network::kB2 ? layout::kQuantB
                                                : layout::kQuantA * layout::kQuantB;
        ASSERT_LE(std::abs(rounded.values[i] - net.values[i]), 0.5 / scale + 1e-7) << i;
    }
    for (const PackedPosition& p : set) EXPECT_NEAR(double(EngineEvalCp(*read, p)), EvalCp(rounded, p), 2.0);
    std::filesystem::remove(path);
}
