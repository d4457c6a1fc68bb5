/*
 * Packs a board into the 32-byte layout: an occupancy bitboard, then one piece nibble per man in
 * rising square order. FeaturesOf and Unpack walk the same bitboard in the same order, so the k-th
 * set bit and the k-th nibble always describe one man. FeaturesOf also finds both kings, and each
 * view's mirroring comes from its own king before the feature indices are computed.
 */
#include "packed_position.h"

#include "engine/nnue_layout.h"

namespace varnix::bench::nnue_train {

using namespace engine;

std::optional<PackedPosition> Pack(const Board& board, int scoreStm, int halfPointsStm) {
    PackedPosition p;
    p.occupied = board.Pieces(White) | board.Pieces(Black);
    // More than 32 men would not fit in the 16 bytes of nibbles.
    if (PopCount(p.occupied) > kMaxMen) return std::nullopt;
    int k = 0;
    // Man k goes into byte k/2, in the low nibble for even k: man 3 lands in the high nibble of
    // byte 1.
    for (Bitboard b = p.occupied; b; ++k) p.pieces[k / 2] |= uint8_t(board.PieceOn(PopLsb(b)) << (4 * (k % 2)));
    p.score = int16_t(scoreStm);
    p.sideToMove = board.SideToMove();
    p.halfPoints = uint8_t(halfPointsStm);
    return p;
}

namespace {

// The k-th man of the pack, in the order of its squares.
Piece ManAt(const PackedPosition& position, int k) { return Piece((position.pieces[k / 2] >> (4 * (k % 2))) & 15); }

}  // namespace

Features FeaturesOf(const PackedPosition& position) {
    Features f;
    f.sideToMove = Color(position.sideToMove);
    std::array<Piece, kMaxMen> pieces;
    std::array<Square, kMaxMen> squares;
    Square kings[2] = {NoSquare, NoSquare};
    for (Bitboard b = position.occupied; b; ++f.men) {
        squares[f.men] = PopLsb(b);
        pieces[f.men] = ManAt(position, f.men);
        // Kings are found in the same pass, so all men must be read before any view's mirroring is
        // known.
        if (TypeOf(pieces[f.men]) == King) kings[ColorOf(pieces[f.men])] = squares[f.men];
    }
    for (const Color view : {White, Black}) {
        const bool mirrored = nnue::Mirrored(kings[view]);
        for (int k = 0; k < f.men; ++k)
            f.index[view][k] = uint16_t(nnue::FeatureIndex(view, mirrored, pieces[k], squares[k]));
    }
    return f;
}

Board Unpack(const PackedPosition& position) {
    BoardSetup setup;
    setup.sideToMove = Color(position.sideToMove);
    int k = 0;
    for (Bitboard b = position.occupied; b; ++k) setup.pieces[PopLsb(b)] = ManAt(position, k);
    return Board::FromSetup(setup);
}

}  // namespace varnix::bench::nnue_train
