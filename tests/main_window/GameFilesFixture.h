// A game as the game files see it: the record with the real engine library's
// record calls, a headless platform for the file dialog, and a host that does
// what the controller and the board view would (new game, stepping, flipping,
// messages) in their simplest form.
#pragma once

#include "core/GameEnd.h"
#include "main_window/files/GameFiles.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/core/NotationTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varnix {

// Remembers which kind of chooser was asked for.
class ModeRecordingPlatform : public HeadlessPlatform {
public:
    std::string ChooseFile(FileDialogMode mode, const std::string& title) override {
        modes.push_back(mode);
        return HeadlessPlatform::ChooseFile(mode, title);
    }
    std::vector<FileDialogMode> modes;
};

class GameFilesFixture : public GameFileHost, public GameRecordEvents {
public:
    static constexpr const char* Today = "2026.12.06";

    GameFilesFixture() { NewGame(); }

    // GameFileHost
    bool UserPlaysWhite() const override { return white; }
    void SetUserPlaysWhite(bool isWhite) override { white = isWhite; }
    void NewGame() override {
        ++newGames;
        record.NewRecord();
        State().StartFen = StandardStartFen;
        FenToPosition(State().StartFen, State().CurrentPosition);
    }
    // 4: to the end, stopping before a result entry; 2: back one.
    void MoveTAB(int bindex, bool) override {
        GameState& s = State();
        if (s.MaxPly == 0) return;
        if (bindex == 4) {
            s.PlyCount = s.MaxPly;
            if (IsResultText(record.GetMove(s.PlyCount))) --s.PlyCount;
        } else if (bindex == 2 && s.PlyCount >= 1) {
            --s.PlyCount;
        }
        s.CurrentPosition = record.GoToPly(s.PlyCount, false);
    }
    void FlipBoard() override { ++flips; }
    void MsgBoxXP(const std::string& prompt) override { messages.push_back(prompt); }

    // GameRecordEvents
    void ShowMove(std::string&) override {}
    void DropEngineSync() override {}

    GameState& State() { return record.State(); }

    // Plays moves given as people write them, as a user or the engine would.
    void Play(const std::vector<const char*>& moves) {
        for (const char* text : moves) EXPECT_TRUE(testing::PlayOn(record, calls, text)) << text;
    }

    void StepBack(int plies) {
        for (int i = 0; i < plies; ++i) MoveTAB(2, false);
    }

    std::string ShownFen() { return PositionToFen(State().CurrentPosition); }

    std::vector<std::string> Rows() const { return testing::TableRows(record); }

    void Save(const std::string& path) {
        platform.QueueFileAnswer(path);
        files.SaveGame();
    }
    void Load(const std::string& path) {
        platform.QueueFileAnswer(path);
        files.LoadGame();
    }

    RecordCalls calls = testing::EngineCalls();
    GameRecord record{calls, *this};
    ModeRecordingPlatform platform;
    GameFiles files{*this, platform, record, calls, [] { return std::string(Today); }};
    bool white = true;
    int flips = 0;
    int newGames = 0;
    std::vector<std::string> messages;
};

} // namespace varnix
