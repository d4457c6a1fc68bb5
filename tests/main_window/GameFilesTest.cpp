/*
 * Tests the saving and loading of games through GameFiles on the fixture. Queued answers on a
 * headless platform act as the user's file choice. Round trips check that a loaded game shows the
 * same rows, ply counts and position. They also check that only the tab format carries the user's
 * colour and flips the board when that colour changes. Other tests pin the bytes written in both
 * formats and check that errors leave the current game untouched. The remaining tests cover the
 * tab reader's fault kinds and the storage layer's whole-file replacement, which a lowered
 * file-size limit makes fail.
 */
#include "main_window/files/FileDialog.h"
#include "main_window/files/GameFileStorage.h"
#include "main_window/files/GameFileTab.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/main_window/GameFilesFixture.h"
#include "tests/main_window/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace varnix {
namespace {

using Rows = std::vector<std::string>;

// What the game looks like, to compare before and after.
struct Shown {
    Rows rows;
    int plyCount;
    int maxPly;
    std::string fen;
    bool white;
    // The defaulted == compares every field, so any change to rows, plies, position or colour
    // shows.
    bool operator==(const Shown&) const = default;
};

// Bundles what a user would see, so a failed or refused action can be shown to change nothing.
Shown Look(GameFilesFixture& game) {
    return {game.Rows(), game.State().PlyCount, game.State().MaxPly, game.ShownFen(), game.white};
}

// Saved at the start, in the middle and at the end of a move pair, as either colour, in either format.
TEST(GameFilesTest, LoadingWhatWasSavedRestoresTheGameAtThePositionShown) {
    const struct {
        const char* fileName;
        bool pgn;
        bool userPlaysWhite;
        int stepBack; // half-moves stepped back before saving, out of the seven played
    } cases[] = {{"game.txt", false, true, 0}, {"game", false, false, 1}, {"game.pgn", true, true, 0},
                 {"game.PGN", true, false, 3}};
    // The four cases give ply 7, 6, 7 and 4 at saving, covering both halves of a move pair.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        TempFolder folder;
        const std::string path = folder.File(c.fileName);
        GameFilesFixture saved;
        saved.white = c.userPlaysWhite;
        saved.Play({"e4", "e5", "Nf3", "Nc6", "Bb5", "a6", "Ba4"});
        saved.StepBack(c.stepBack);
        // What is saved and restored is the position shown, not the last one played.
        const int ply = saved.State().PlyCount;
        const std::string fen = saved.ShownFen();
        saved.Save(path);
        ASSERT_TRUE(saved.messages.empty()) << saved.messages.front();

        GameFilesFixture loaded;
        // The loading game starts with the other colour and a different move, so the load has to
        // replace both.
        loaded.white = !c.userPlaysWhite;
        loaded.Play({"d4"});
        loaded.Load(path);
        ASSERT_TRUE(loaded.messages.empty()) << loaded.messages.front();
        // A PGN file leaves the user's colour as it is.
        EXPECT_EQ(loaded.white, c.pgn ? !c.userPlaysWhite : c.userPlaysWhite);
        // A tab file flips exactly once here, because the saved colour always differs from the
        // loading fixture's.
        EXPECT_EQ(loaded.flips, c.pgn ? 0 : 1);
        EXPECT_EQ(loaded.State().MaxPly, ply);
        EXPECT_EQ(loaded.State().PlyCount, ply);
        EXPECT_EQ(loaded.ShownFen(), fen);
        const Rows all = {"1.|e4|e5", "2.|Nf3|Nc6", "3.|Bb5|a6", "4.|Ba4|"};
        // There are (ply + 1) / 2 rows: 7 plies give 4 rows and 6 give 3.
        Rows expected(all.begin(), all.begin() + (ply + 1) / 2);
        // For an odd count the last row keeps only its number and White's move; 5 plies would end
        // with "3.|Bb5|".
        if (ply % 2 == 1) expected.back() = expected.back().substr(0, expected.back().rfind('|') + 1);
        EXPECT_EQ(loaded.Rows(), expected);
    }
}

// Both formats to the byte, as the user plays Black: the tab file up to the position shown, PGN with the
// seven tag roster and the mate's result.
TEST(GameFilesTest, SavesEachFormatToTheByte) {
    const struct {
        const char* fileName;
        std::vector<const char*> moves;
        int stepBack;
        const char* text;
    } cases[] = {
        {"g.txt", {"e4", "e5", "Nf3", "Nc6", "Bb5"}, 2, "\tWhite\tBlack(You)\r\n1.\te4\te5\r\n2.\tNf3\t\r\n"},
        {"mate.pgn", {"f3", "e5", "g4", "Qh4"}, 0,
         "[Event \"Varnix Chess game\"]\n[Site \"?\"]\n[Date \"2026.12.06\"]\n[Round \"-\"]\n"
         "[White \"Varnix Chess\"]\n[Black \"Player\"]\n[Result \"0-1\"]\n\n1. f3 e5 2. g4 Qh4# 0-1\n"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        GameFilesFixture game;
        game.white = false;
        game.Play(c.moves);
        game.StepBack(c.stepBack);
        game.Save(folder.File(c.fileName));
        EXPECT_EQ(ReadGameFile(folder.File(c.fileName)), c.text);
    }
}

TEST(GameFilesTest, PgnKeepsRecordTextsThatCannotBePlayedInAComment) {
    TempFolder folder;
    // Xyz cannot be played, yet loading keeps it as record text.
    ASSERT_TRUE(WriteGameFile(folder.File("edited.txt"), "\tWhite(You)\tBlack\r\n1.\te4\te5\r\n2.\tXyz\td5\r\n"));
    GameFilesFixture game;
    game.Load(folder.File("edited.txt"));
    game.Save(folder.File("edited.pgn"));
    const auto text = ReadGameFile(folder.File("edited.pgn"));
    ASSERT_TRUE(text.has_value());
    // Only the playable part goes out as moves. The unplayable texts go inside a brace comment,
    // and the result stays "*".
    EXPECT_TRUE(text->ends_with("[Result \"*\"]\n\n1. e4 e5 {Not replayed: Xyz d5} *\n")) << *text;
}

TEST(GameFilesTest, NothingToSaveShowsNoDialog) {
    GameFilesFixture game;
    game.files.SaveGame();
    game.Play({"e4"});
    game.StepBack(1);
    // Stepping back to ply 0 leaves nothing to save, because saving stops at the position shown.
    game.files.SaveGame();
    EXPECT_EQ(game.messages, Rows(2, "There are no moves. Nothing to save."));
    EXPECT_TRUE(game.platform.FileDialogTitles().empty());
}

TEST(GameFilesTest, CancelledDialogsAndUnwritablePlacesShowErrorAndChangeNothing) {
    GameFilesFixture game;
    game.Play({"e4", "c5"});
    const Shown before = Look(game);
    // The two answers are empty and blank, and both count as a cancelled dialog.
    game.Save("");
    game.Load("  ");
    EXPECT_EQ(game.messages, Rows(2, "Error!"));
    EXPECT_EQ(Look(game), before);
    // No new game was started: the one count is the fixture's constructor.
    EXPECT_EQ(game.newGames, 1);
    EXPECT_EQ(game.platform.FileDialogTitles(),
              (Rows{"Enter a file name of your game to save.", "Enter a file name of your game to load."}));
    EXPECT_EQ(game.platform.modes, (std::vector<FileDialogMode>{FileDialogMode::Save, FileDialogMode::Open}));

    TempFolder folder;
    // A file in a folder that does not exist, and the folder itself, both cannot be written.
    game.Save(folder.File("missing/g.txt"));
    game.Save(folder.File("."));
    EXPECT_EQ(game.messages, Rows(4, "Error!"));
    // Neither failed save created a file or folder.
    EXPECT_EQ(folder.Names(), Rows{});
}

TEST(GameFilesTest, BadFilesKeepTheGameBeingPlayed) {
    const struct {
        const char* fileName;
        std::string text; // "": no file at all
        const char* message;
    } cases[] = {
        {"none.txt", "", "Error!"},
        {"g.txt", "\tWhite\tBlack(You)\r\n1.\te4\te5\r\n2.\tNf3\tNc6\r\n4.\tBb5\ta6\r\n", "File corrupted. Illegal move"},
        {"g.pgn", "[Event \"x\"]\n\n1. e4 e5 2. Ke3 *\n", "File corrupted. Illegal move"},
        {"g.pgn", "[SetUp \"1\"]\n[FEN \"8/P6k/8/8/8/8/8/K7 w - - 0 1\"]\n\n1. a8 *\n", "File corrupted. Illegal move"},
        {"g.pgn", "[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n\n1. e4 *\n", "Error!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TempFolder folder;
        if (!c.text.empty()) {
            ASSERT_TRUE(WriteGameFile(folder.File(c.fileName), c.text));
        }
        GameFilesFixture game;
        game.Play({"d4", "d5", "c4"});
        // Stepping back makes PlyCount differ from MaxPly, so a load that changes either is
        // caught.
        game.StepBack(1);
        const Shown before = Look(game);
        game.Load(folder.File(c.fileName));
        EXPECT_EQ(game.messages, Rows{c.message});
        EXPECT_EQ(Look(game), before);
        EXPECT_EQ(game.flips, 0);
        EXPECT_EQ(game.newGames, 1);
    }
}

TEST(GameFilesTest, LoadsLfOnlyFilesAndFlipsOnlyForAnotherColour) {
    TempFolder folder;
    ASSERT_TRUE(WriteGameFile(folder.File("lf.txt"), "\tWhite\tBlack(You)\n1.\te4\te5\n2.\tNf3\t\n"));
    GameFilesFixture game;
    game.Load(folder.File("lf.txt"));
    // The first load changes the colour from White to Black and flips. The second finds the same
    // colour and does not flip.
    game.Load(folder.File("lf.txt"));
    EXPECT_TRUE(game.messages.empty());
    EXPECT_FALSE(game.white);
    EXPECT_EQ(game.flips, 1);
    EXPECT_EQ(game.Rows(), (Rows{"1.|e4|e5", "2.|Nf3|"}));
}

TEST(GameFilesTest, ReadsPgnFromOtherProgramsAsTheProgramRecordsMoves) {
    TempFolder folder;
    // Named like a tab file, it is still read as PGN by its content.
    ASSERT_TRUE(WriteGameFile(folder.File("other.txt"),
                              "[Event \"Club night\"]\r\n[White \"A\"]\r\n[Black \"B\"]\r\n\r\n"
                              "1.e4 {King's pawn} e5 2.Ng1f3 (2.f4 exf4 {gambit (old)} (2...d5)) 2...Nc6 $1 "
                              "3.Bb5 a6!? 4.Bxc6 dxc6 5.O-O f6 6.d4 Bg4 7.c3 Qd7 8.Be3 O-O-O 9.Nbd2 Kb8 10.Qb3 "
                              "Bxf3 11.Nxf3 Qg4 ; a line comment\r\n12.Qxb7 Kxb7 1/2-1/2\r\n"));
    GameFilesFixture game;
    game.white = false;
    game.Load(folder.File("other.txt"));
    EXPECT_TRUE(game.messages.empty());
    EXPECT_FALSE(game.white);
    // PGN leaves the colour as it was, so nothing flips.
    EXPECT_EQ(game.flips, 0);
    const Rows rows = game.Rows();
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[1], "2.|Nf3|Nc6");
    EXPECT_EQ(rows[7], "8.|Be3|O-O-O");
    EXPECT_EQ(rows[11], "12.|Qxb7+|Kxb7") << "the check mark is the program's own";
    EXPECT_EQ(game.ShownFen(), "3r1bnr/1kp3pp/p1p2p2/4p3/3PP1q1/2P1BN2/PP3PPP/R4RK1 w - - 0 1");
}

TEST(GameFilesTest, PgnFromASetUpPositionWithBlackToMoveRoundTrips) {
    TempFolder folder;
    ASSERT_TRUE(WriteGameFile(folder.File("end.pgn"), "[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 3 40\"]\n\n"
                                                      "40... Kd7 41. e4 Ke6 *\n"));
    GameFilesFixture game;
    game.Load(folder.File("end.pgn"));
    ASSERT_TRUE(game.messages.empty()) << game.messages.front();
    // Numbering restarts at 1, and White's missing first move shows as "-".
    EXPECT_EQ(game.Rows(), (Rows{"1.|-|Kd7", "2.|e4|Ke6"}));
    EXPECT_EQ(game.ShownFen(), "8/8/4k3/8/4P3/8/8/4K3 w - - 0 1");

    game.Save(folder.File("again.pgn"));
    const auto text = ReadGameFile(folder.File("again.pgn"));
    ASSERT_TRUE(text.has_value());
    // The saved PGN brings back the FEN tag and the numbering from move 40.
    EXPECT_NE(text->find("[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 3 40\"]\n\n40... Kd7 41. e4 Ke6 *\n"),
              std::string::npos)
        << *text;

    // The tab format cannot say where the game began, so the set-up position goes out as PGN under any name.
    game.Save(folder.File("again.txt"));
    for (const char* name : {"again.pgn", "again.txt"}) {
        GameFilesFixture again;
        again.Load(folder.File(name));
        EXPECT_EQ(again.Rows(), game.Rows()) << name;
        EXPECT_EQ(again.ShownFen(), game.ShownFen()) << name;
    }
}

const std::string WhiteHeader = "\tWhite(You)\tBlack\r\n";

// What the writer puts out is pinned to the byte through the game files' save tests.
TEST(ReadTabGameTest, ChecksTheWholeFile) {
    const struct {
        const char* name;
        std::string text;
        GameFileFault fault;
        bool userPlaysWhite = false;
        int lines = 0;
        int maxPly = 0;
    } cases[] = {
        {"empty middle field still counts", WhiteHeader + "1.\te4\t\r\n2.\tNf3\tNc6\r\n", GameFileFault::None, true, 2, 4},
        {"empty header field is no -1", "\tWhite(You)\tBlack\t\r\n", GameFileFault::None, true, 0, 0},
        {"lower-case header is Black", "\twhite(you)\tBlack\r\n1.\te4\te5\r\n", GameFileFault::None, false, 1, 2},
        {"CR only and no final end", "\tWhite(You)\tBlack\r1.\te4\te5\r2.\td4\t", GameFileFault::None, true, 2, 3},
        {"blanks before numbers and trailing blank lines",
         "\xEF\xBB\xBF  \tWhite(You)\tBlack\r\n  1.\te4\te5\r\n\t2.\td4\td5\r\n\r\n  \r\n", GameFileFault::None,
         true, 2, 4},
        {"number with zero fraction", WhiteHeader + "1.0\te4\te5\r\n", GameFileFault::None, true, 1, 2},
        {"first numbered 1.5", WhiteHeader + "1.5\te4\te5\r\n", GameFileFault::Corrupted},
        {"huge number", WhiteHeader + "99999999999999999999.\te4\te5\r\n", GameFileFault::Corrupted},
        {"two fields", WhiteHeader + "1.\te4\r\n", GameFileFault::Unreadable},
        {"empty file", "", GameFileFault::Unreadable},
    };
    for (const auto& c : cases) {
        const GameFileReading reading = ReadTabGame(c.text);
        ASSERT_EQ(reading.Fault, c.fault) << c.name;
        if (c.fault != GameFileFault::None) continue;
        EXPECT_EQ(reading.Game.UserPlaysWhite, c.userPlaysWhite) << c.name;
        EXPECT_EQ(int(reading.Game.Lines.size()), c.lines) << c.name;
        EXPECT_EQ(reading.Game.MaxPly, c.maxPly) << c.name;
        // A tab file never carries a start position.
        EXPECT_TRUE(reading.Game.StartFen.empty()) << c.name;
    }
    // Fields past the third are dropped; result texts are kept as they stand.
    const GameFileReading reading = ReadTabGame(WhiteHeader + "1.\te4\te5\textra\r\n2.\tO-O+\t1-0\r\n");
    ASSERT_EQ(reading.Game.Lines.size(), 2u);
    EXPECT_EQ(reading.Game.Lines[0].Black, "e5");
    EXPECT_EQ(reading.Game.Lines[1].Black, "1-0");
}

TEST(ReadTabGameTest, RefusesMoreLinesThanTheCountersHold) {
    std::string text = WhiteHeader;
    // One line more than MaxFileMoveLines must be refused.
    for (int i = 1; i <= MaxFileMoveLines + 1; ++i) text += std::to_string(i) + ".\te4\te5\r\n";
    EXPECT_EQ(ReadTabGame(text).Fault, GameFileFault::Unreadable);
}

namespace fs = std::filesystem;

// Lowers the largest file size this process may write, as a full disk would,
// and restores it when it goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // SIGXFSZ is ignored while the limit is in force. A write past the limit then fails with
        // an error instead of the signal's default action, which ends the process.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        // The limit comes back before the old handler, so no write can raise the signal once it is
        // handled as before.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

// A shorter text replaces a longer one whole, bytes as they are; a link stays a link to the file replaced,
// which keeps its permissions; and no temporary file is left behind.
TEST(GameFileStorageTest, ReplacesTheWholeFileAndKeepsItsLinkAndPermissions) {
    TempFolder folder;
    const std::string target = folder.File("real.txt");
    const std::string link = folder.File("link.txt");
    // The explicit length of 16 keeps the embedded NUL and what follows it.
    const std::string text("line\r\nwith\0nul\r\n", 16);
    ASSERT_TRUE(WriteGameFile(target, text));
    EXPECT_EQ(ReadGameFile(target), text);
    const auto perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(target, perms);
    fs::create_symlink(target, link);
    // Writing through the link must replace the target's content, not the link itself.
    ASSERT_TRUE(WriteGameFile(link, "short"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadGameFile(target), "short");
    EXPECT_EQ(fs::status(target).permissions(), perms);
    // Only the link and its target are left, with no temporary file beside them.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"link.txt", "real.txt"}));
}

// A full disk or a file the user may not write: the old file stays, and nothing is left beside it.
TEST(GameFileStorageTest, AFailedOrRefusedWriteKeepsTheOldFile) {
    TempFolder folder;
    const std::string path = folder.File("game.txt");
    ASSERT_TRUE(WriteGameFile(path, "an earlier save\r\n"));
    {
        FileSizeLimit limit(64);
        // 4096 bytes exceed the 64-byte limit, so the write fails partway.
        EXPECT_FALSE(WriteGameFile(path, std::string(4096, 'x')));
    }
    EXPECT_EQ(ReadGameFile(path), "an earlier save\r\n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"game.txt"});
    if (geteuid() == 0) return; // root may write to any file
    // Read-only for the owner, so a write must be refused.
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_FALSE(WriteGameFile(path, "new"));
    EXPECT_EQ(ReadGameFile(path), "an earlier save\r\n");
}

// Empty names and folders as targets are the game files' refusals; these are the reader's own.
TEST(GameFileStorageTest, FoldersAndOversizedFilesAreNotRead) {
    TempFolder folder;
    fs::create_directory(folder.File("sub"));
    EXPECT_FALSE(ReadGameFile(folder.File("sub")).has_value());
    const std::string big = folder.File("big.txt");
    ASSERT_TRUE(WriteGameFile(big, ""));
    // One byte over MaxGameFileBytes is enough to be refused.
    fs::resize_file(big, MaxGameFileBytes + 1);
    EXPECT_FALSE(ReadGameFile(big).has_value());
}

TEST(FileDialogTest, TrimsSpacesAndStopsAtNul) {
    HeadlessPlatform platform;
    for (const auto& [answer, name] : {std::pair<std::string, std::string>{"  /tmp/my game.txt  ", "/tmp/my game.txt"},
                                       {std::string("/tmp/b.txt\0junk", 15), "/tmp/b.txt"}, {"   ", ""}, {"", ""}}) {
        platform.QueueFileAnswer(answer);
        EXPECT_EQ(ShowFileDialog(platform, SaveFileDialog, "s"), name) << answer;
    }
}

} // namespace
} // namespace varnix
