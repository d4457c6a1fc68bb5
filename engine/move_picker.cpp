/*
 * Hands the search one move at a time, best first, without sorting the whole list. The main
 * constructor works in stages: the hash move if legal, then captures and promotions by victim and
 * capture history, then the killers and counter move, then quiets by history, and last the
 * captures that lose material. Moves and their scores sit side by side in `moves_` and `scores_`,
 * and `next_` marks how many have been handed out. Evasions, and the constructor given only a hash
 * move, score everything in one list and pick from it until it runs dry.
 */
#include "engine/move_picker.h"

#include <algorithm>
#include <climits>

#include "engine/see.h"

namespace varnix::engine {
namespace {

// Bands that keep each kind of move above the next: the hash move, then the capture base, then the
// three refutations one apart. `kBadCapture` is where a losing capture's band begins.
constexpr int kTTMove = 1 << 30;
constexpr int kGoodCapture = 1 << 24;
constexpr int kKiller1 = 1 << 23, kKiller2 = kKiller1 - 1, kCounter = kKiller1 - 2;
constexpr int kBadCapture = -(1 << 24);

// On an en passant capture the target square is empty, so the victim is named here.
PieceType CapturedType(const Board& b, Move m) {
    return m.KindOf() == Move::EnPassant ? Pawn : TypeOf(b.PieceOn(m.To()));
}

}  // namespace

// The victim's value, plus the value of any promotion piece, times 8, less the mover's type
// number. Type numbers stay below 8 (the network's inputs use 1 to 6), so a less valuable victim
// never outranks a more valuable one, and between equal victims the lower type number comes first.
int MvvLva(const Board& b, Move m) {
    const int promotion = m.KindOf() == Move::Promotion ? SeeValue(m.PromotionType()) : 0;
    return 8 * (SeeValue(CapturedType(b, m)) + promotion) - int(TypeOf(b.PieceOn(m.From())));
}

int MovePicker::NoisyScore(Move m) const {
    const Piece moving = board_.PieceOn(m.From());
    // Capture history counts only a thirty-second as much, so it mostly reorders captures whose
    // MVV-LVA values are close.
    return kGoodCapture + 16 * MvvLva(board_, m) + history_.Capture(moving, m.To(), CapturedType(board_, m)) / 32;
}

int MovePicker::ScoreOf(Move m) const {
    // Checks run in this order, so a refutation that is also a capture is scored as a capture.
    if (m == ttMove_) return kTTMove;
    if (IsNoisy(m)) return NoisyScore(m);
    if (m == refutations_[0]) return kKiller1;
    if (m == refutations_[1]) return kKiller2;
    if (m == refutations_[2]) return kCounter;
    return history_.Quiet(quiet_, board_.PieceOn(m.From()), m);
}

MovePicker::MovePicker(const Board& board, const History& history, const History::QuietContext& quiet, Move ttMove,
                       Move killer1, Move killer2, Move counter)
    : board_(board), history_(history), quiet_(quiet), ttMove_(ttMove), refutations_{killer1, killer2, counter},
      stage_(Stage::HashMove) {}

// This constructor has no refutations, and its quiet context holds no continuation tables. It
// fills the list at once and skips the hash-move stage. The hash move comes first only if the
// generator yields it, since `ScoreOf` gives it `kTTMove`.
MovePicker::MovePicker(const Board& board, const History& history, Move ttMove)
    : board_(board), history_(history), quiet_{board.SideToMove(), {nullptr, nullptr}}, ttMove_(ttMove),
      refutations_{}, stage_(Stage::AllAtOnce) {
    Append(board_.InCheck() ? GenerateLegal : GenerateNoisy);
}

// Adds generated moves after those already held, leaving out the hash move once it has been given.
void MovePicker::Append(void (*generate)(const Board&, MoveList&)) {
    MoveList generated;
    generate(board_, generated);
    for (const Move m : generated) {
        if (ttGiven_ && m == ttMove_) continue;
        // The score is written at the index the move is about to take, so `scores_[i]` always
        // belongs to `moves_[i]`.
        scores_[moves_.Size()] = ScoreOf(m);
        moves_.Add(m);
    }
}

// Picks the best of the moves from `next_` up to `end`, and gives nothing if even the best scores
// below `floor`. The moves left over stay in place for a later stage.
Move MovePicker::PickBest(int end, int floor) {
    while (next_ < end) {
        // The highest score first, in a loop without branches that the compiler runs on vectors, then where it
        // first stands: far fewer mispredicted jumps than one pass that keeps the best index.
        int top = INT_MIN;
        for (int i = next_; i < end; ++i) top = std::max(top, scores_[i]);
        // In the good-capture stage the floor is `kGoodCapture`, so once only demoted or low
        // captures remain, this returns and leaves them for the bad-capture stage.
        if (top < floor) return Move::none();
        int best = next_;
        while (scores_[best] != top) ++best;
        // A capture that loses material goes behind the quiet moves; it is tested only when its turn comes.
        if (scores_[best] >= kGoodCapture && scores_[best] < kTTMove && !SeeAtLeast(board_, moves_[best], 0)) {
            // For example, kGoodCapture + 500 becomes kBadCapture + 500. Its score is now under
            // `kGoodCapture`, so it is never tested again, and the loop looks for the next best.
            scores_[best] += kBadCapture - kGoodCapture;
            continue;
        }
        // Swapping the pick into `next_` keeps the moves already given as a prefix that no later
        // pick rescans.
        std::swap(moves_[next_], moves_[best]);
        std::swap(scores_[next_], scores_[best]);
        return moves_[next_++];
    }
    return Move::none();
}

Move MovePicker::Next() {
    for (;;) {
        switch (stage_) {
            case Stage::HashMove:
                // Evasions are few: they are generated together.
                stage_ = board_.InCheck() ? Stage::GenerateEvasions : Stage::GenerateNoisy;
                // The hash move comes from a table and may not fit this board, so it is checked
                // first. `ttGiven_` then keeps `Append` from handing it out twice.
                if (ttMove_ && IsLegalMove(board_, ttMove_)) {
                    ttGiven_ = true;
                    return ttMove_;
                }
                break;
            case Stage::GenerateEvasions:
                // All legal evasions are scored with `ScoreOf`, so killers and the counter move
                // rank among them, and no refutation stage follows.
                Append(GenerateLegal);
                stage_ = Stage::AllAtOnce;
                break;
            case Stage::GenerateNoisy:
                Append(GenerateNoisy);
                stage_ = Stage::GoodNoisy;
                break;
            case Stage::GoodNoisy:
                if (const Move m = PickBest(moves_.Size(), kGoodCapture)) return m;
                // Whatever is left after the good captures is the losing block. It is kept as a
                // range to visit after the quiets.
                badBegin_ = next_;
                badEnd_ = moves_.Size();
                stage_ = Stage::Refutations;
                break;
            case Stage::Refutations:
                while (refutation_ < int(refutations_.size())) {
                    const int i = refutation_++;
                    const Move m = refutations_[size_t(i)];
                    bool repeated = m == ttMove_;
                    for (int j = 0; j < i; ++j) repeated |= m == refutations_[size_t(j)];
                    // A refutation is given only if it is set, new, quiet, and legal here. Noisy
                    // ones have already come out with the captures.
                    if (m && !repeated && !IsNoisy(m) && IsLegalMove(board_, m)) return m;
                }
                stage_ = Stage::GenerateQuiets;
                break;
            case Stage::GenerateQuiets: {
                MoveList generated;
                GenerateQuiet(board_, generated);
                // Quiet picking starts after the captures, so the losing block between `badBegin_`
                // and `badEnd_` stays untouched.
                next_ = moves_.Size();
                for (const Move m : generated) {
                    // These moves may already have been given, so they are left out of the list.
                    if (m == ttMove_ || m == refutations_[0] || m == refutations_[1] || m == refutations_[2]) continue;
                    scores_[moves_.Size()] = history_.Quiet(quiet_, board_.PieceOn(m.From()), m);
                    moves_.Add(m);
                }
                stage_ = Stage::Quiets;
                break;
            }
            case Stage::Quiets:
                if (const Move m = PickBest(moves_.Size(), INT_MIN)) return m;
                // Every move in the losing block scores under `kGoodCapture`, so no exchange is
                // tested a second time.
                next_ = badBegin_;
                stage_ = Stage::BadNoisy;
                break;
            case Stage::BadNoisy:
                if (const Move m = PickBest(badEnd_, INT_MIN)) return m;
                stage_ = Stage::Done;
                break;
            case Stage::AllAtOnce:
                // With no floor, demoted captures still come out, after every move that scores
                // higher.
                if (const Move m = PickBest(moves_.Size(), INT_MIN)) return m;
                stage_ = Stage::Done;
                break;
            case Stage::Done:
                return Move::none();
        }
    }
}

}  // namespace varnix::engine
