/*
 * Keeps one accumulator per ply for the search, so the learned evaluation follows the board
 * without a full rebuild each time. `Reset` fills slot 0 from the root and must come before any
 * move. Each make writes the next slot from the one below it. It either adds and subtracts the
 * rows of the men the move changed, or refreshes a view whose king crossed wings. Unmakes just
 * step back down, because a parent slot is never written once its children exist. Every make needs
 * its matching unmake in reverse order, and a line may reach at most 159 plies past the root.
 */
#include "engine/nnue_stack.h"

namespace varnix::engine::nnue {
namespace {

struct Man {
    Piece piece;
    Square square;
};

// The men a move takes off the board and puts on it.
struct Changes {
    // A move removes at most two men (the mover and a capture, or king and rook). It adds at most
    // two (only castling adds a second, the rook).
    Man removed[2]{};
    Man added[2]{};
    int removedCount = 0, addedCount = 0;
};

// This must read the board before the move is made, since the moving piece and its victim are
// still on it.
Changes ChangesOf(const Board& before, Move m) {
    Changes c;
    const Square from = m.From(), to = m.To();
    const Piece moving = before.PieceOn(from);
    const Color us = ColorOf(moving);
    c.removed[c.removedCount++] = {moving, from};
    // Castling captures nothing. The king lands on `to` and the rook takes its own hop.
    if (m.KindOf() == Move::Castling) {
        const RookHop rook = CastlingRook(from, to);
        const Piece rookPiece = before.PieceOn(rook.from);
        c.added[c.addedCount++] = {moving, to};
        c.removed[c.removedCount++] = {rookPiece, rook.from};
        c.added[c.addedCount++] = {rookPiece, rook.to};
        return c;
    }
    // An en passant victim stands one push behind `to`, not on it.
    const Square captureSquare = m.KindOf() == Move::EnPassant ? to - PawnPush(us) : to;
    if (const Piece captured = before.PieceOn(captureSquare); captured != NoPiece)
        c.removed[c.removedCount++] = {captured, captureSquare};
    // A promotion puts the new piece on the board, not the pawn.
    c.added[c.addedCount++] = {m.KindOf() == Move::Promotion ? MakePiece(us, m.PromotionType()) : moving, to};
    return c;
}

}  // namespace

void AccumulatorStack::Reset(const Board& root) {
    top_ = 0;
    Refresh(net_, root, White, stack_[0]);
    Refresh(net_, root, Black, stack_[0]);
}

void AccumulatorStack::MakeMove(Board& board, Move m) {
    const Changes changes = ChangesOf(board, m);
    board.MakeMove(m);
    const Accumulator& parent = stack_[size_t(top_)];
    Accumulator& child = stack_[size_t(++top_)];
    for (const Color view : {White, Black}) {
        // The king square is read after the move, so a king that just crossed wings is seen here.
        const bool mirrored = Mirrored(board.KingSquare(view));
        if (mirrored != parent.mirrored[view]) {
            // The king crossed to the other wing: every input of this view moves.
            Refresh(net_, board, view, child);
            continue;
        }
        child.mirrored[view] = mirrored;
        auto row = [&](const Man& man) {
            return &net_.inputWeights[size_t(FeatureIndex(view, mirrored, man.piece, man.square)) * kHidden];
        };
        // One pass for the usual move (one man off, one on), and one more for each further change.
        int16_t* out = child.view[view].data();
        // Every move removes and adds at least one man, so the first pair always exists.
        AddSubRows(out, parent.view[view].data(), row(changes.added[0]), row(changes.removed[0]));
        if (changes.removedCount > 1) SubRow(out, row(changes.removed[1]));
        if (changes.addedCount > 1) AddRow(out, row(changes.added[1]));
    }
}

void AccumulatorStack::MakeNullMove(Board& board) {
    board.MakeNullMove();
    // A null move changes no men, so the child is the parent's sums unchanged.
    stack_[size_t(top_ + 1)] = stack_[size_t(top_)];
    ++top_;
}

void AccumulatorStack::UnmakeMove(Board& board) {
    board.UnmakeMove();
    // The parent slot still holds its sums, so stepping down restores them.
    --top_;
}

void AccumulatorStack::UnmakeNullMove(Board& board) {
    board.UnmakeNullMove();
    --top_;
}

int AccumulatorStack::Evaluate(const Board& board) const {
    // The men count picks the same output bucket that `nnue::Evaluate` would pick for this board.
    return Output(net_, stack_[size_t(top_)], board.SideToMove(), PopCount(board.Pieces(White) | board.Pieces(Black)));
}

}  // namespace varnix::engine::nnue
