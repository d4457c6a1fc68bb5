/*
 * Loads the learned network from raw file bytes and evaluates positions with it. `ReadNetwork`
 * accepts only a file of exactly this shape. `Refresh` builds one side's hidden sums from the
 * biases plus a weight row for each man. The row helpers let callers update those sums move by
 * move instead. `Output` applies the clipped square, picks the output bucket by how many men are
 * on the board, and scales the result to centipawns. `Evaluate` does the whole chain from scratch.
 */
#include "engine/nnue.h"

#include <algorithm>
#include <cstring>

namespace varnix::engine::nnue {
namespace {

constexpr size_t kHeaderBytes = 4 + 5 * sizeof(uint32_t);
// With 768 inputs, 64 hidden units and 8 buckets this is 24 + 2 × (49152 + 64 + 1024) + 4 × 8 =
// 100536 bytes.
constexpr size_t kFileBytes = kHeaderBytes + sizeof(int16_t) * (kInputs * kHidden + kHidden + kOutputBuckets * 2 * kHidden) +
                              sizeof(int32_t) * kOutputBuckets;

// Copies little-endian values out of the file; every supported processor is little-endian.
template <typename T>
const unsigned char* Take(const unsigned char* in, T* out, size_t count) {
    // `memcpy` reads from any byte offset, so the file needs no alignment.
    std::memcpy(out, in, sizeof(T) * count);
    return in + sizeof(T) * count;
}

// The output layer runs in floats: the squared activations and the fine output weights would overflow 32-bit
// integer sums. Eight running sums in a fixed order give the same result with or without wide vectors, so that
// the engine searches the same tree on every processor.
VARNIX_VECTOR_CLONES float HalfOutput(const int16_t* view, const int16_t* weights) {
    constexpr int kLanes = 8;
    float lanes[kLanes] = {};
    // Steps of eight cover all units only because kHidden (64) is a multiple of eight. Element i +
    // k always lands in lane k.
    for (int i = 0; i < kHidden; i += kLanes) {
        for (int k = 0; k < kLanes; ++k) {
            const float v = float(std::clamp<int>(view[i + k], 0, kQuantA));
            lanes[k] += v * v * float(weights[i + k]);
        }
    }
    float sum = 0;
    for (const float lane : lanes) sum += lane;
    return sum;
}

}  // namespace

VARNIX_VECTOR_CLONES void AddRow(int16_t* view, const int16_t* row) {
    // Each sum is worked in `int` and narrowed back to 16 bits.
    for (int i = 0; i < kHidden; ++i) view[i] = int16_t(view[i] + row[i]);
}

VARNIX_VECTOR_CLONES void SubRow(int16_t* view, const int16_t* row) {
    for (int i = 0; i < kHidden; ++i) view[i] = int16_t(view[i] - row[i]);
}

VARNIX_VECTOR_CLONES void AddSubRows(int16_t* out, const int16_t* in, const int16_t* add, const int16_t* sub) {
    // Writing into `out` from `in` builds a child's sums straight from its parent's, with no copy
    // first.
    for (int i = 0; i < kHidden; ++i) out[i] = int16_t(in[i] + add[i] - sub[i]);
}

std::unique_ptr<Network> ReadNetwork(std::span<const unsigned char> bytes) {
    if (bytes.size() != kFileBytes || std::memcmp(bytes.data(), kMagic, 4) != 0) return nullptr;
    uint32_t header[5];
    const unsigned char* in = Take(bytes.data() + 4, header, 5);
    // The header must match the compiled shape, and the base flag may only be 0 or 1. Anything
    // else gives null.
    if (header[0] != kVersion || header[1] != kInputs || header[2] != kHidden || header[3] != kOutputBuckets ||
        header[4] > 1)
        return nullptr;
    auto net = std::make_unique<Network>();
    net->onWritten = header[4] == 1;
    in = Take(in, net->inputWeights.data(), net->inputWeights.size());
    in = Take(in, net->hiddenBias.data(), net->hiddenBias.size());
    in = Take(in, net->outputWeights.data(), net->outputWeights.size());
    // The size check has already made the sections fill the file exactly, so nothing remains after
    // the biases.
    Take(in, net->outputBias.data(), net->outputBias.size());
    return net;
}

bool Covers(const Board& board) {
    // Blocked squares, or a missing king, put the board outside the network's inputs.
    return !board.Blockers() && board.KingSquare(White) != NoSquare && board.KingSquare(Black) != NoSquare;
}

void Refresh(const Network& net, const Board& board, Color perspective, Accumulator& acc) {
    const bool mirrored = Mirrored(board.KingSquare(perspective));
    // The flag is stored so that `AccumulatorStack::MakeMove` can tell when the king has changed
    // wings.
    acc.mirrored[perspective] = mirrored;
    auto& view = acc.view[perspective];
    view = net.hiddenBias;
    for (Bitboard men = board.Pieces(White) | board.Pieces(Black); men;) {
        const Square s = PopLsb(men);
        // For example, square 12 seen by Black with a mirrored view is 12 ^ 56 ^ 7 = 51.
        const int16_t* row = &net.inputWeights[size_t(FeatureIndex(perspective, mirrored, board.PieceOn(s), s)) * kHidden];
        AddRow(view.data(), row);
    }
}

int Output(const Network& net, const Accumulator& acc, Color sideToMove, int men) {
    // Thirty-two men give (32 - 2) / 4 = 7, and ten men give bucket 2.
    const int bucket = OutputBucket(men);
    const int16_t* weights = &net.outputWeights[size_t(bucket) * 2 * kHidden];
    const double sum = double(HalfOutput(acc.view[sideToMove].data(), weights)) +
                       double(HalfOutput(acc.view[~sideToMove].data(), weights + kHidden));
    // The squared activations carry kQuantA² × kQuantB. Dividing once brings them to the bias's
    // scale of kQuantA × kQuantB.
    const double out = sum / kQuantA + net.outputBias[size_t(bucket)];
    // A float output of 1.0 (an `out` of 1044480) gives 400 centipawns. The `int` cast truncates
    // toward zero.
    return int(out * kEvalScale / (double(kQuantA) * kQuantB));
}

int Evaluate(const Network& net, const Board& board) {
    Accumulator acc;
    Refresh(net, board, White, acc);
    Refresh(net, board, Black, acc);
    return Output(net, acc, board.SideToMove(), PopCount(board.Pieces(White) | board.Pieces(Black)));
}

}  // namespace varnix::engine::nnue
