// The learned evaluation's shape, its inputs and its file format, shared by the engine and the trainer.
//
// Each side sees the board from its own seat: a piece is one of 768 inputs (own or enemy, piece type, square),
// with the ranks flipped for Black and the files mirrored when that side's king stands on files e to h, so
// that the net learns one king wing and applies it to both. Both views feed one hidden layer of kHidden units;
// the clipped, squared units of the side to move and then of the other side meet one of kOutputBuckets output
// neurons, chosen by the number of men on the board.
//
// File: "VXNN", then little-endian uint32 version, inputs, hidden, buckets and base (0: the net's output is the
// evaluation; 1: it is a correction added to the written evaluation), then int16 input weights
// (kInputs rows of kHidden), int16 hidden biases, int16 output weights (kOutputBuckets rows of 2 * kHidden,
// side to move first) and int32 output biases. Quantised: the input layer by kQuantA, the output weights by
// kQuantB, the output biases by kQuantA * kQuantB. The evaluation in centipawns is the float net's output
// times kEvalScale.
#pragma once

#include <cstdint>

#include "engine/types.h"

namespace varnix::engine::nnue {

constexpr int kInputs = 768;
constexpr int kHidden = 64;
constexpr int kOutputBuckets = 8;
constexpr int kQuantA = 255;
constexpr int kQuantB = 4096;
constexpr int kEvalScale = 400;
constexpr uint32_t kVersion = 1;
constexpr char kMagic[4] = {'V', 'X', 'N', 'N'};

// True when a view seen by a side whose king stands on `king` mirrors the files.
constexpr bool Mirrored(Square king) { return king != NoSquare && FileOf(king) >= 4; }

// The input a piece on a square is to the view of `perspective`.
constexpr int FeatureIndex(Color perspective, bool mirrored, Piece piece, Square square) {
    int s = int(square) ^ (perspective == Black ? 56 : 0) ^ (mirrored ? 7 : 0);
    const int side = ColorOf(piece) == perspective ? 0 : 1;
    return ((side * 6) + (TypeOf(piece) - 1)) * 64 + s;
}

// The output neuron for a board with `men` pieces and pawns, kings included.
constexpr int OutputBucket(int men) {
    const int b = (men - 2) / 4;
    return b < 0 ? 0 : b >= kOutputBuckets ? kOutputBuckets - 1 : b;
}

}  // namespace varnix::engine::nnue
