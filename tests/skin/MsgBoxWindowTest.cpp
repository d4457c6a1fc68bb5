#include "MsgBoxTestSupport.h"
#include "skin/SkinPictures.h"

#include <gtest/gtest.h>

namespace varnix {
namespace {

const SkinPictures& Pictures() { return MsgBoxRig::SharedSkin()->pictures; }

// The button in the box's picture shows this look (compared inside its opaque face).
bool ShowsLook(const Surface& content, const FrmMsgImage& button, const Sprite& look) {
    const PixelRect r = MsgBoxRig::At(button);
    for (const auto& [x, y] : {std::pair{4, 3}, std::pair{4, 17}, std::pair{70, 10}})
        if (content.At(r.x + x, r.y + y) != look.colour.At(x, y)) return false;
    return true;
}

// The window takes its layout's size, stands in the middle of the screen and is cut to its own outline.
TEST(MsgBoxWindow, IsSizedByItsLayoutCentredAndShaped) {
    MsgBoxRig rig;
    const MsgBoxRig::Seen& seen = rig.Capture();
    ClsMain(rig.context).MsgBoxXP("Hi");
    const FrmMsgControls form = MsgBoxRig::Message(0);
    EXPECT_EQ(seen.width, TwipsToPixels(form.width));
    EXPECT_EQ(seen.height, TwipsToPixels(form.height));
    EXPECT_EQ(seen.x, (1280 - seen.width) / 2);
    EXPECT_EQ(seen.y, (1024 - seen.height) / 2);
    ASSERT_FALSE(seen.shape.empty());
    EXPECT_EQ(seen.shape.back().y, seen.height - 1);
}

// Every skin piece of the program's box carries its title as its tip.
TEST(MsgBoxWindow, TitleAndTipsNameTheProgram) {
    MsgBoxRig rig;
    const MsgBoxRig::Seen& seen = rig.Capture();
    ClsMain(rig.context).MsgBoxXP("Hi", "Varnix Chess", 0, 2);
    EXPECT_EQ(seen.title, "Varnix Chess");
    ASSERT_EQ(seen.tips.size(), 3u);
    for (const TooltipArea& tip : seen.tips) EXPECT_EQ(tip.text, "Varnix Chess");
}

TEST(MsgBoxWindow, ButtonLightsUpUnderTheMouseAndLooksPressedWhileHeld) {
    MsgBoxRig rig;
    const FrmMsgControls form = MsgBoxRig::Message(0);
    const Sprite& normal = Pictures().Button(ButtonLook::Normal);
    const Sprite& over = Pictures().Button(ButtonLook::Over);
    const Sprite& pressed = Pictures().Button(ButtonLook::Pressed);
    rig.Script({
        [&](HeadlessModalWindow& w) {
            EXPECT_TRUE(ShowsLook(w.Content(), form.ok, normal));
            rig.MoveOver(form.ok);
        },
        [&](HeadlessModalWindow& w) {
            EXPECT_TRUE(ShowsLook(w.Content(), form.ok, over));
            rig.MoveOver(form.titleRight);
        },
        [&](HeadlessModalWindow& w) {
            EXPECT_TRUE(ShowsLook(w.Content(), form.ok, normal)) << "moving off puts it back";
            rig.Press(form.ok);
        },
        [&](HeadlessModalWindow& w) {
            EXPECT_TRUE(ShowsLook(w.Content(), form.ok, pressed));
            rig.MoveOver(form.title, int(MouseButton::Left));
        },
        [&](HeadlessModalWindow& w) {
            EXPECT_TRUE(ShowsLook(w.Content(), form.ok, pressed)) << "held: stays pressed off the button";
            rig.Release(form.titleRight);
        },
        [&](HeadlessModalWindow& w) {
            EXPECT_TRUE(ShowsLook(w.Content(), form.ok, normal));
            EXPECT_TRUE(w.IsOpen());
        },
    });
    EXPECT_EQ(ClsMain(rig.context).MsgBoxXP("Hi"), MsgBoxNone);
}

TEST(MsgBoxWindow, DraggingTheTitleFollowsThePointerOnEverySecondEvent) {
    MsgBoxRig rig;
    const FrmMsgControls form = MsgBoxRig::Message(0);
    const PixelRect title = MsgBoxRig::At(form.title);
    const int grabX = title.x + 40, grabY = 12;
    int startX = 0, startY = 0;
    std::vector<std::pair<int, int>> positions;
    // The pointer travels in screen pixels; the events carry it relative to
    // the window as it is when each event is made.
    const auto moveTo = [&](int dx, int dy) {
        return [&, dx, dy](HeadlessModalWindow& w) {
            positions.emplace_back(w.X() - startX, w.Y() - startY);
            rig.platform.QueueEvent(MsgBoxRig::Mouse(InputEvent::Kind::MouseMove, startX + grabX + dx - w.X(),
                                                     startY + grabY + dy - w.Y(), int(MouseButton::Left)));
        };
    };
    rig.Script({
        [&](HeadlessModalWindow& w) {
            startX = w.X();
            startY = w.Y();
            rig.platform.QueueEvent(MsgBoxRig::Mouse(InputEvent::Kind::MouseDown, grabX, grabY));
        },
        moveTo(10, 5),
        moveTo(-33, 41),
        [&](HeadlessModalWindow& w) {
            // Released where the last, skipped event left the pointer.
            positions.emplace_back(w.X() - startX, w.Y() - startY);
            rig.platform.QueueEvent(MsgBoxRig::Mouse(InputEvent::Kind::MouseUp, startX + grabX - 33 - w.X(),
                                                     startY + grabY + 41 - w.Y()));
        },
        [&](HeadlessModalWindow& w) {
            positions.emplace_back(w.X() - startX, w.Y() - startY);
            rig.platform.QueueEvent(MsgBoxRig::Key('o'));
        },
    });
    EXPECT_EQ(ClsMain(rig.context).MsgBoxXP("Hi"), MsgBoxOk);
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {10, 5}, {10, 5}, {-33, 41}};
    EXPECT_EQ(positions, expected);
}

// Each box starts from the design state: nothing of the box before it, its prompt or its pressed button, shows.
TEST(MsgBoxWindow, ABoxAfterAnotherLooksLikeAFreshOne) {
    MsgBoxRig fresh, rig;
    const Surface& alone = fresh.Capture().content;
    ClsMain(fresh.context).MsgBoxXP("Hi");
    const std::string first = "The chess engine could not be started: the engine library was not found.";
    rig.Click(MsgBoxRig::Message(0, first).ok);
    EXPECT_EQ(ClsMain(rig.context).MsgBoxXP(first), MsgBoxOk);
    const Surface& after = rig.Capture().content;
    ClsMain(rig.context).MsgBoxXP("Hi");
    ASSERT_GT(after.Width(), 0);
    EXPECT_EQ(after.Pixels(), alone.Pixels());
}

// The engine's output callback runs inside "process pending events"; a box
// opened there takes its answer and leaves the rest of the events alone.
TEST(MsgBoxWindow, BoxOpenedWhileEventsAreProcessedWorks) {
    MsgBoxRig rig;
    int answer = -1, mainEvents = 0;
    bool opened = false;
    rig.platform.SetEventHandler([&](const InputEvent&) { ++mainEvents; });
    rig.platform.SetProcessHook([&] {
        if (opened) return;
        opened = true;
        answer = ClsMain(rig.context).MsgBoxXP("Checkmate", "", 0, 2);
    });
    rig.platform.QueueEvent(MsgBoxRig::Key('o'));
    rig.platform.ProcessPendingEvents();
    rig.platform.QueueEvent(MsgBoxRig::Key('x'));
    rig.platform.ProcessPendingEvents();
    EXPECT_EQ(answer, MsgBoxOk);
    EXPECT_EQ(mainEvents, 1);
}

using Answer = std::function<void(MsgBoxRig&, const FrmMsgControls&)>;

// The program shows only OK boxes: these close them, and these leave them open.
TEST(MsgBoxResults, EachButtonKeyAndCloseGivesItsAnswer) {
    const auto key = [](int k) { return Answer([k](MsgBoxRig& rig, const FrmMsgControls&) { rig.platform.QueueEvent(MsgBoxRig::Key(k)); }); };
    const auto click = [](FrmMsgImage FrmMsgControls::*button) {
        return Answer([button](MsgBoxRig& rig, const FrmMsgControls& form) { rig.Click(form.*button); });
    };
    const Answer windowClose = [](MsgBoxRig& rig, const FrmMsgControls&) {
        InputEvent e;
        e.kind = InputEvent::Kind::Close;
        rig.platform.QueueEvent(e);
    };
    const struct {
        const char* name;
        Answer answer;
        int result;
        bool staysOpen = false;
    } cases[] = {
        {"OK button", click(&FrmMsgControls::ok), MsgBoxOk},
        {"N", key('N'), MsgBoxNo},
        {"Enter does nothing", key(ModalKey::Enter), MsgBoxNone, true},
        {"hidden close button", click(&FrmMsgControls::closeButton), MsgBoxNone, true},
        {"window closed", windowClose, MsgBoxNone},
    };
    for (const auto& c : cases) {
        MsgBoxRig rig;
        c.answer(rig, MsgBoxRig::Message(0));
        EXPECT_EQ(ClsMain(rig.context).MsgBoxXP("Hi", "Varnix Chess", 0, 2), c.result) << c.name;
        EXPECT_EQ(rig.platform.ModalWindowsShown(), 1) << c.name;
        EXPECT_EQ(rig.platform.ModalWindowsAbandoned(), c.staysOpen ? 1 : 0) << c.name;
        EXPECT_EQ(rig.platform.Beeps(), 1) << c.name;
    }
}

TEST(MsgBoxResults, AClickNeedsPressAndReleaseOnTheSameButton) {
    const FrmMsgControls form = MsgBoxRig::Message(0);
    const struct {
        const char* name;
        std::function<void(MsgBoxRig&)> answer;
        int result;
    } cases[] = {
        {"released off the button", [&](MsgBoxRig& rig) { rig.Press(form.ok); rig.Release(form.titleRight); }, MsgBoxNone},
        {"pressed off, released on", [&](MsgBoxRig& rig) { rig.Press(form.title); rig.Release(form.ok); }, MsgBoxNone},
        {"right button", [&](MsgBoxRig& rig) {
             const PixelRect r = MsgBoxRig::At(form.ok);
             rig.platform.QueueEvent(MsgBoxRig::Mouse(InputEvent::Kind::MouseDown, r.x + 5, r.y + 5, int(MouseButton::Right)));
             rig.platform.QueueEvent(MsgBoxRig::Mouse(InputEvent::Kind::MouseUp, r.x + 5, r.y + 5, int(MouseButton::Right)));
         }, MsgBoxNone},
        {"on the caption", [&](MsgBoxRig& rig) {
             const PixelRect r = ToPixels(form.okLabel.rect);
             rig.platform.QueueEvent(MsgBoxRig::Mouse(InputEvent::Kind::MouseDown, r.x + 1, r.y + 1));
             rig.platform.QueueEvent(MsgBoxRig::Mouse(InputEvent::Kind::MouseUp, r.x + 1, r.y + 1));
         }, MsgBoxOk},
        {"after moving off and back", [&](MsgBoxRig& rig) {
             rig.Press(form.ok);
             rig.MoveOver(form.titleRight, int(MouseButton::Left));
             rig.MoveOver(form.ok, int(MouseButton::Left));
             rig.Release(form.ok);
         }, MsgBoxOk},
    };
    for (const auto& c : cases) {
        MsgBoxRig rig;
        c.answer(rig);
        EXPECT_EQ(ClsMain(rig.context).MsgBoxXP("Hi"), c.result) << c.name;
    }
}

} // namespace
} // namespace varnix
