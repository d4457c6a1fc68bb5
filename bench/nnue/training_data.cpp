/*
 * Splits each line at its last two semicolons into FEN, score and result, checks each part, and
 * turns score and result from White's view into the side to move's view before packing. When an
 * Evaluator is given, the written evaluation of the full board is stored as the base.
 * ReadPositions applies ParseLine to each line of a stream, tallies the outcomes, and appends only
 * the kept positions.
 */
#include "training_data.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace varnix::bench::nnue_train {

namespace {

template <typename T>
bool ReadNumber(std::string_view text, T& value) {
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    return err == std::errc() && end == text.data() + text.size();
}

}  // namespace

LineKind ParseLine(std::string_view line, PackedPosition& position, engine::Evaluator* written) {
    // A trailing carriage return is dropped so that CRLF files parse the same as LF ones.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) return LineKind::Blank;
    const size_t resultAt = line.rfind(';');
    // A semicolon in first place would leave no score field, and resultAt - 1 would then wrap
    // around.
    if (resultAt == std::string_view::npos || resultAt == 0) return LineKind::Malformed;
    const size_t scoreAt = line.rfind(';', resultAt - 1);
    if (scoreAt == std::string_view::npos) return LineKind::Malformed;
    int score = 0;
    double result = 0;
    if (!ReadNumber(line.substr(scoreAt + 1, resultAt - scoreAt - 1), score) ||
        !ReadNumber(line.substr(resultAt + 1), result))
        return LineKind::Malformed;
    // Only 0, 0.5 and 1 pass, which give halfPoints 0, 1 and 2.
    if (result != 0 && result != 0.5 && result != 1) return LineKind::Malformed;
    const int halfPoints = int(result * 2);
    // Checked before the FEN is parsed, so a score of 4001 or -4001 counts as too large even when
    // its FEN is bad.
    if (std::abs(score) > kMaxScore) return LineKind::ScoreTooLarge;
    const std::optional<engine::Board> board = engine::Board::FromFen(line.substr(0, scoreAt));
    if (!board) return LineKind::Malformed;
    const bool white = board->SideToMove() == engine::White;
    const std::optional<PackedPosition> packed =
        Pack(*board, white ? score : -score, white ? halfPoints : 2 - halfPoints);
    if (!packed) return LineKind::Malformed;
    position = *packed;
    // Worked out from the whole board: the written terms also read castling rights and the fifty-move count.
    if (written) position.base = int16_t(written->Evaluate(*board));
    return LineKind::Kept;
}

LineCounts ReadPositions(std::istream& in, size_t limit, std::vector<PackedPosition>& positions, bool withBase) {
    LineCounts counts;
    engine::Evaluator written;
    std::string line;
    PackedPosition position;
    // limit counts kept positions only, so blank and rejected lines do not use it up, and a limit
    // of 0 reads nothing.
    while (counts.kept < limit && std::getline(in, line)) {
        // One Evaluator serves every line of the stream, and it is passed only when bases are
        // wanted.
        switch (ParseLine(line, position, withBase ? &written : nullptr)) {
            case LineKind::Kept:
                positions.push_back(position);
                ++counts.kept;
                break;
            case LineKind::Malformed: ++counts.malformed; break;
            case LineKind::ScoreTooLarge: ++counts.scoreTooLarge; break;
            case LineKind::Blank: break;
        }
    }
    return counts;
}

}  // namespace varnix::bench::nnue_train
