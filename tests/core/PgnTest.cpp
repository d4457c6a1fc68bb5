/*
 * Checks PGN reading and writing: reading keeps tags and the main line only and rejects unbalanced
 * or unterminated text, while writing escapes tag values, keeps a final comment closed, wraps long
 * move text, and reads back to the same moves.
 */
#include "core/Pgn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varnix {
namespace {

using Moves = std::vector<std::string>;

// Only the main line counts: variations, comments, marks, escape lines and what follows the game are skipped.
TEST(PgnReadTest, MainLine) {
    // Each case gives the text, its expected main-line moves and its result; a game text that
    // stops without a result reads as "*".
    const struct {
        const char* text;
        Moves moves;
        const char* result;
    } cases[] = {
        {"1. e4 (1. d4 d5 (1... Nf6 2. c4) 2. c4) e5 (1... c5 {Sicilian (x}) 2. Nf3 1/2-1/2", {"e4", "e5", "Nf3"}, "1/2-1/2"},
        {"1. e4! $1 e5?! $6 2. Qh5?? !! Nc6 3. Qxf7+ 0-1", {"e4", "e5", "Qh5", "Nc6", "Qxf7+"}, "0-1"},
        {"\xEF\xBB\xBF% a note\n[Event \"x\"]\n%another\n1. e4 *", {"e4"}, "*"},
        {"1. e4 e5 2. d4", {"e4", "e5", "d4"}, "*"},
        {"[Event \"a\"]\n1. e4\n[Event \"b\"]\n1. d4 *", {"e4"}, "*"},
        {"[Event \"a\"]\n[Result \"*\"]\n", {}, "*"},
    };
    for (const auto& c : cases) {
        const auto game = ReadPgn(c.text);
        ASSERT_TRUE(game.has_value()) << c.text;
        EXPECT_EQ(game->Moves, c.moves) << c.text;
        EXPECT_EQ(game->Result, c.result) << c.text;
    }
}

TEST(PgnReadTest, TagValuesKeepOrderAndEscapes) {
    // Escaped quotes and backslashes are unescaped, and spaces around the tag name inside the
    // brackets are dropped.
    const auto game = ReadPgn("[Event \"A \\\"quoted\\\" name\"]\n[Site \"C:\\\\games\"]\n[ White   \"Ann\" ]\n*");
    ASSERT_TRUE(game.has_value());
    ASSERT_EQ(game->Tags.size(), 3u);
    EXPECT_EQ(game->Tags[0].Name, "Event");
    EXPECT_EQ(game->Tag("Event"), "A \"quoted\" name");
    EXPECT_EQ(game->Tag("Site"), "C:\\games");
    EXPECT_EQ(game->Tag("White"), "Ann");
    // A tag that is not present reads as an empty string.
    EXPECT_EQ(game->Tag("Black"), "");
}

TEST(PgnReadTest, MalformedTextIsNoGame) {
    // Empty text, a lone comment, an unclosed tag, an unquoted value, an unclosed comment or
    // variation, a stray ')' and a tag inside a variation each give no game.
    for (const char* text : {"", "{only a comment}", "[Event \"x\"", "[Event x]", "1. e4 {open", "1. e4 (1. d4",
                             "1. e4 ) e5", "(1. e4 [Event \"x\"]) *"})
        EXPECT_FALSE(ReadPgn(text).has_value()) << text;
}

TEST(PgnWriteTest, ExportFormat) {
    PgnGame game;
    game.Tags = {{"Event", "Say \"hi\" \\o/"}, {"Result", "1-0"}};
    game.Moves = {"e4", "e5", "Qh5", "Nc6", "Bc4", "Nf6", "Qxf7#"};
    game.Result = "1-0";
    EXPECT_EQ(WritePgn(game), "[Event \"Say \\\"hi\\\" \\\\o/\"]\n[Result \"1-0\"]\n\n"
                              "1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# 1-0\n");
}

TEST(PgnWriteTest, FinalCommentCannotCloseItselfEarly) {
    PgnGame game;
    game.Moves = {"e4"};
    game.FinalComment = "odd } text\nhere";
    const std::string text = WritePgn(game);
    // The '}' becomes ')' and the line break a space; with no tags a blank line still opens the
    // text, and with no result set "*" is written.
    EXPECT_EQ(text, "\n1. e4 {odd ) text here} *\n");
    EXPECT_EQ(ReadPgn(text)->Moves, game.Moves);
}

TEST(PgnWriteTest, LongGamesWrapBelowEightyColumnsAndReadBack) {
    PgnGame game;
    for (int i = 0; i < 60; ++i) game.Moves.insert(game.Moves.end(), {"Nf3", "Nf6", "Ng1", "Ng8"});
    game.Result = "1/2-1/2";
    const std::string text = WritePgn(game);
    std::size_t start = 0;
    // Each line that ends in a newline must be shorter than 80 characters.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LT(end - start, 80u);
    const auto back = ReadPgn(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Moves, game.Moves);
    EXPECT_EQ(back->Result, "1/2-1/2");
}

} // namespace
} // namespace varnix
