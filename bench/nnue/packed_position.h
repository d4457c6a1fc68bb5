// A training position in 32 bytes, so that millions stay in memory at once: the men on the board, the side to
// move and the two things the net is fitted to. Unpacking yields the net's inputs for both views.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/board.h"

namespace varnix::bench::nnue_train {

struct PackedPosition {
    uint64_t occupied = 0;             // the squares of the men, lowest first, in the order of `pieces`
    std::array<uint8_t, 16> pieces{};  // one engine::Piece a nibble, low nibble first
    int16_t score = 0;                 // the search's score in centipawns, side to move's view
    int16_t base = 0;                  // what the net's output adds to: 0, or the written evaluation (same view)
    uint8_t sideToMove = engine::White;
    uint8_t halfPoints = 0;            // the game's result for the side to move: 0 lost, 1 drawn, 2 won
};
static_assert(sizeof(PackedPosition) == 32);

// Nothing when the board holds more men than a position packs.
std::optional<PackedPosition> Pack(const engine::Board& board, int scoreStm, int halfPointsStm);

constexpr int kMaxMen = 32;

// The net's inputs: for each view (indexed by colour) the feature of every man, and the count of men, which
// picks the output neuron.
struct Features {
    int men = 0;
    engine::Color sideToMove = engine::White;
    std::array<std::array<uint16_t, kMaxMen>, 2> index{};

    std::span<const uint16_t> View(engine::Color perspective) const { return {index[perspective].data(), size_t(men)}; }
};

Features FeaturesOf(const PackedPosition& position);

// The board the position was packed from, as far as the pack keeps it (no castling rights, en passant or move
// counts).
engine::Board Unpack(const PackedPosition& position);

}  // namespace varnix::bench::nnue_train
