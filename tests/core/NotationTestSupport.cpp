/*
 * Helpers for the notation tests: EngineCalls binds record calls to the engine's exported
 * functions, PlayOn advances a GameRecord as the program does, and TableRows flattens its move
 * table.
 */
#include "NotationTestSupport.h"

#include "core/MoveNotation.h"
#include "core/MoveTextReader.h"
#include "core/NotationText.h"
#include "engine/api/varnix_engine.h"

namespace varnix::testing {

RecordCalls EngineCalls() { return RecordCalls(&varnix_GetMove, &varnix_KingAttacked, &varnix_MakeMove); }

Move MoveOf(const char* from, const char* to) {
    Move m{};
    m.FromFile = std::uint8_t(FileOf(from[0]));
    m.FromRow = std::uint8_t(RowOfRank(from[1]));
    m.ToFile = std::uint8_t(FileOf(to[0]));
    m.ToRow = std::uint8_t(RowOfRank(to[1]));
    return m;
}

bool PlayOn(GameRecord& record, const RecordCalls& calls, const std::string& text) {
    Position& p = record.State().CurrentPosition;
    // An empty long text means the written move matched no legal move, so nothing is recorded or
    // made.
    const std::string longText = MoveTextReader().ReadMoveText(calls, p, text, p.BlackToMove);
    if (longText.empty()) return false;
    record.RecordMove(longText);
    calls.MakeMove(p, LongTextToMove(p, longText));
    // Any nonzero flag counts as Black to move; it flips to FlagFalse, otherwise to FlagTrue.
    p.BlackToMove = p.BlackToMove != 0 ? FlagFalse : FlagTrue;
    return true;
}

std::vector<std::string> TableRows(const GameRecord& record) {
    std::vector<std::string> rows;
    const MoveTable& table = record.Moves();
    for (std::int32_t r = 1; r <= table.LastRow(); ++r)
        rows.push_back(table.MoveEntry(r, 0) + "|" + table.MoveEntry(r, 1) + "|" + table.MoveEntry(r, 2));
    return rows;
}

} // namespace varnix::testing
