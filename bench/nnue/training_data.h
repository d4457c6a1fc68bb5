// Reads training positions from text lines "FEN;score;result", score in centipawns and result (1, 0.5 or 0)
// both from White's view, and turns them to the side to move's view.
#pragma once

#include <cstddef>
#include <istream>
#include <string_view>
#include <vector>

#include "engine/evaluate.h"
#include "packed_position.h"

namespace varnix::bench::nnue_train {

// Scores beyond this are mate scores or lost causes the net should not chase.
constexpr int kMaxScore = 4000;

enum class LineKind { Kept, Blank, Malformed, ScoreTooLarge };

// With `written`, each position carries the written evaluation as the base that the net corrects.
LineKind ParseLine(std::string_view line, PackedPosition& position, engine::Evaluator* written = nullptr);

struct LineCounts {
    size_t kept = 0, malformed = 0, scoreTooLarge = 0;
};

// Appends the positions of `in` to `positions`, stopping once `limit` lines are kept.
LineCounts ReadPositions(std::istream& in, size_t limit, std::vector<PackedPosition>& positions, bool withBase = false);

}  // namespace varnix::bench::nnue_train
