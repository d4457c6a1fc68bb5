// Positions, the real engine library's record calls, and games played on a
// record as the program plays them, for the notation and record tests.
#pragma once

#include "core/Fen.h"
#include "core/GameRecord.h"
#include "core/RecordCalls.h"

#include <cstring>
#include <string>
#include <vector>

namespace varnix::testing {

inline Position FromFen(const std::string& fen) {
    Position p{};
    FenToPosition(fen, p);
    return p;
}

inline bool SamePosition(const Position& a, const Position& b) { return std::memcmp(&a, &b, sizeof(Position)) == 0; }

RecordCalls EngineCalls();

// Builds a move from its square texts ("g1", "f3"); the other fields stay 0.
Move MoveOf(const char* from, const char* to);

// Plays a move written as people write it on the record's current position, as the user's and the
// engine's moves go: recorded first, then made, then the turn handed over. False when it names no move.
bool PlayOn(GameRecord& record, const RecordCalls& calls, const std::string& text);

// Rows 1 to the last of the move table, "label|White|Black" each.
std::vector<std::string> TableRows(const GameRecord& record);

} // namespace varnix::testing
