// The learned evaluation: the network's weights and its evaluation of a position, from scratch or from
// accumulators that the search keeps up to date move by move.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/board.h"
#include "engine/nnue_layout.h"

// The hot loops are built twice, for processors with AVX2 and for the rest; the loader picks one.
#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__)
#define VARNIX_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VARNIX_VECTOR_CLONES
#endif

namespace varnix::engine::nnue {

struct Network {
    alignas(64) std::array<int16_t, kInputs * kHidden> inputWeights;
    alignas(64) std::array<int16_t, kHidden> hiddenBias;
    alignas(64) std::array<int16_t, kOutputBuckets * 2 * kHidden> outputWeights;
    std::array<int32_t, kOutputBuckets> outputBias;
    bool onWritten = false;  // the output corrects the written evaluation rather than standing alone
};

// Parses a network file; nothing when the bytes are not exactly one network of this shape.
std::unique_ptr<Network> ReadNetwork(std::span<const unsigned char> bytes);

// The network built into the engine, or null when the built-in bytes do not read as one.
const Network* BuiltInNetwork();

// The learned evaluation covers boards of ordinary chess: both kings, and no blocked squares.
bool Covers(const Board& board);

// Each side's view of the board after the hidden layer's sums, before the activation.
struct Accumulator {
    alignas(64) std::array<std::array<int16_t, kHidden>, 2> view;
    std::array<bool, 2> mirrored;
};

// One view's sums plus or minus one input's row of weights (kHidden values each).
void AddRow(int16_t* view, const int16_t* row);
void SubRow(int16_t* view, const int16_t* row);
void AddSubRows(int16_t* out, const int16_t* in, const int16_t* add, const int16_t* sub);

void Refresh(const Network& net, const Board& board, Color perspective, Accumulator& acc);
// Centipawns from the side to move's view.
int Output(const Network& net, const Accumulator& acc, Color sideToMove, int men);
// From scratch; the board must be covered.
int Evaluate(const Network& net, const Board& board);

}  // namespace varnix::engine::nnue
