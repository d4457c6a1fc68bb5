// The output interpreter fed with recorded engine texts: what each form does,
// and in which order.
#include "engine_link/EngineOutput.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

namespace varnix {
namespace {

// Logs each action the interpreter takes as text, so tests check both what happened and in which
// order; tests set ended and ply directly to steer GameEnded and PlyCount.
class RecordingActions : public EngineOutputActions {
public:
    bool GameEnded() const override { return ended; }
    // EndGame sets ended and also logs "end", so the mate test sees "end" before each message and
    // later move checks see the game as over.
    void EndGame() override {
        ended = true;
        log.push_back("end");
    }
    std::int16_t PlyCount() const override { return ply; }
    void PlayEngineMove(std::string_view moveText) override { log.push_back("move " + std::string(moveText)); }
    void ShowMessage(const std::string& prompt) override { log.push_back(prompt); }

    bool ended = false;
    std::int16_t ply = 1;
    std::vector<std::string> log;
};

// Declaration order matters: link is built from platform, calls, game and settings, and output
// from platform, link and actions, so each of these comes before the member that takes it.
struct Interpreter : ::testing::Test {
    HeadlessPlatform platform;
    RecordCalls calls;
    GameState game;
    EngineSettings settings;
    EngineLink link{platform, calls, game, settings};
    RecordingActions actions;
    EngineOutput output{platform, link, actions};
};

// The number is read inside the parentheses and the move between the last two spaces. So "e4\n"
// with no space after it gives an empty move, and "): " still counts as a move line with number
// -1. A line without the parenthesised form is no move line.
TEST(MoveLineReading, TakesTheNumberAndTheMoveBetweenTheLastSpaces) {
    const struct {
        const char* text;
        bool isMoveLine;
        long number;
        const char* move;
    } cases[] = {
        {"move (1): e4 \n", true, 1, "e4"},
        {"move (3): O-O-O ", true, 3, "O-O-O"},
        {"move (3): e4\n", true, 3, ""},
        {"): ", true, -1, ""},
        {"move 3: e4 \n", false, 0, ""},
        {"", false, 0, ""},
    };
    for (const auto& c : cases) {
        MoveLine line;
        ASSERT_EQ(ReadMoveLine(c.text, line), c.isMoveLine) << c.text;
        if (!c.isMoveLine) continue;
        EXPECT_EQ(line.Number, c.number) << c.text;
        EXPECT_EQ(line.Move, c.move) << c.text;
    }
}

// Stalemate alone leaves the engine thinking and mate clears it. A text holding both endings then
// yields both, in text order, each after its own "end".
TEST_F(Interpreter, StalemateAndMateShowTheirMessagesInOrderAndOnlyMateEndsTheThinking) {
    link.ThinkingStarted();
    output.Interpret("1/2-1/2 {stalemate}");
    EXPECT_TRUE(link.Flags().EngineThinking);
    output.Interpret("0-1 {Black mates}");
    EXPECT_FALSE(link.Flags().EngineThinking);
    actions.log.clear();
    output.Interpret("1/2-1/2 {stalemate} 0-1 {Black mates}");
    output.Interpret("1-0 {White mates}");
    EXPECT_EQ(actions.log, (std::vector<std::string>{"end", "Stalemate!", "end", "Checkmate!", "end", "Checkmate!"}));
}

// A move line is played only when it is the very next text after a BEL text. An "info" line in
// between breaks the pairing, and a second move line after the played one is ignored.
TEST_F(Interpreter, TheMoveComesOnlyInTheTextRightAfterTheBelTextAndNeverAfterTheEnd) {
    output.Interpret("move (1): e5 \n");
    output.Interpret("\a");
    output.Interpret("info depth 3");
    output.Interpret("move (1): e5 \n");
    EXPECT_TRUE(actions.log.empty());
    output.Interpret("\a");
    output.Interpret("move (1): e5 \n");
    output.Interpret("move (1): e5 \n");
    EXPECT_EQ(actions.log, (std::vector<std::string>{"move e5"}));
    // After the end of the game no move is played.
    actions.ended = true;
    output.Interpret("\a");
    output.Interpret("move (1): e5 \n");
    EXPECT_EQ(actions.log.size(), 1u);
}

// The expected number agrees with ply / 2 + 1 in integer division: ply 0 and 1 give 1 and ply 2
// gives 2, so "move (1)" at ply 2 is refused.
TEST_F(Interpreter, MoveNumberMustBeTheNextFullMove) {
    const struct {
        std::int16_t ply;
        const char* line;
        bool played;
    } cases[] = {{1, "move (1): e5 \n", true},
                 {2, "move (2): Nf3 \n", true},
                 {2, "move (1): Nf3 \n", false},
                 {0, "move (1): e4 \n", true}};
    for (const auto& c : cases) {
        actions.log.clear();
        actions.ply = c.ply;
        output.Interpret("\a");
        output.Interpret(c.line);
        EXPECT_EQ(actions.log.size(), c.played ? 1u : 0u) << c.line << " at ply " << c.ply;
    }
}

// Stepping back while the engine thinks discards its move, which ends the search and the discard;
// when that move ended the engine's game, the ending must not end the game now shown.
TEST_F(Interpreter, EndingsAndClaimsAfterADiscardedMoveAreIgnored) {
    for (const char* ending : {"0-1 {Black mates}", "1/2-1/2 {stalemate}",
                               "1/2-1/2 {I claim a draw by threefold repetition}"}) {
        // Starting a search and then setting DiscardEngineMove stands for a result that must be
        // thrown away. The next move line is dropped, and it clears both flags.
        link.ThinkingStarted();
        link.Flags().DiscardEngineMove = true;
        output.Interpret("\a");
        output.Interpret("move (1): Qxe5# \n");
        EXPECT_FALSE(link.Flags().DiscardEngineMove) << ending;
        EXPECT_FALSE(link.Flags().EngineThinking) << ending;
        output.Interpret(ending);
        EXPECT_TRUE(actions.log.empty()) << ending;
        EXPECT_FALSE(actions.ended) << ending;
        // The next search's claim counts again.
        link.ThinkingStarted();
        output.Interpret(ending);
        // After a fresh ThinkingStarted the same ending must have some effect, either a logged
        // action or a force sent to the engine; the draw claim takes the second path.
        EXPECT_FALSE(actions.log.empty() && !link.Flags().ForceSent) << ending;
        actions.log.clear();
        actions.ended = false;
        link.ThinkingEnded();
    }
}

// The discarded move itself clears the discard too (above).
TEST_F(Interpreter, AnalyzeCompleteClearsTheDiscard) {
    // Without any search started, "analyze complete" alone clears the discard, and a BEL with a
    // move line is then played normally.
    link.Flags().DiscardEngineMove = true;
    output.Interpret("analyze complete");
    EXPECT_FALSE(link.Flags().DiscardEngineMove);
    output.Interpret("\a");
    output.Interpret("move (1): e5 \n");
    EXPECT_EQ(actions.log, (std::vector<std::string>{"move e5"}));
}

// A claim followed by an offer queues a single "force\n". Thinking stays on, the Stop thinking
// menu is disabled, and no action is logged.
TEST_F(Interpreter, DrawClaimInterruptsOnceAndKeepsThinking) {
    link.ThinkingStarted();
    output.Interpret("1/2-1/2 {claim a draw: threefold repetition}");
    output.Interpret("I offer a draw");
    EXPECT_EQ(link.Queue().Text(), "force\n");
    EXPECT_TRUE(link.Flags().EngineThinking);
    EXPECT_FALSE(platform.MenuEnabled("Stop thinking"));
    EXPECT_TRUE(actions.log.empty());
}

} // namespace
} // namespace varnix
