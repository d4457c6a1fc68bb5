#include "FixedMeasure.h"
#include "skin/MsgBoxLayout.h"
#include "skin/Twips.h"
#include "skin/WindowShape.h"

#include <gtest/gtest.h>

#include <vector>

namespace varnix {
namespace {

const FixedMeasure Measure;
constexpr int WideScreen = 1280 * 3 / 4;

bool Inside(const TwipRect& inner, const TwipRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

// The OK box the program shows: its button below the prompt, in the middle of the box, its caption on it; the box
// as wide as the prompt needs, and the skin's edges where the box's are.
TEST(MsgBoxLayout, OkBoxFitsThePromptWithItsButtonBelowIt) {
    for (const std::string& prompt : {std::string("  Hi"), std::string(50, 'x') + "\r" + std::string(20, 'y')}) {
        SCOPED_TRACE(prompt.substr(0, 10));
        FrmMsgControls form;
        form.prompt.text = prompt;
        EXPECT_EQ(LayoutMessageBox(form, 0, WideScreen, Measure), MsgTypeOk);
        const TwipRect box{0, 0, form.width, form.height};
        EXPECT_TRUE(form.ok.visible && form.okLabel.visible);
        EXPECT_FALSE(form.no.visible || form.cancel.visible || form.closeButton.visible);
        EXPECT_GE(form.ok.rect.top, form.prompt.rect.top + form.prompt.rect.height);
        EXPECT_TRUE(Inside(form.ok.rect, box));
        EXPECT_TRUE(Inside(form.okLabel.rect, form.ok.rect));
        EXPECT_DOUBLE_EQ(form.ok.rect.left, form.width - form.ok.rect.left - form.ok.rect.width);
        EXPECT_GE(form.width, 2000);
        EXPECT_GE(form.width, form.prompt.rect.left + form.prompt.rect.width);
        EXPECT_DOUBLE_EQ(form.titleRight.rect.left + form.titleRight.rect.width, form.width);
        EXPECT_DOUBLE_EQ(form.bottomRight.rect.top + form.bottomRight.rect.height, form.height);
        EXPECT_DOUBLE_EQ(form.bLeft.rect.top + form.bLeft.rect.height, form.height);
    }
}

TEST(MsgBoxLayout, PromptsAreBrokenWithinTheLimit) {
    const std::string words = std::string(30, 'a') + " " + std::string(30, 'b');
    FrmMsgControls wide, narrow;
    wide.prompt.text = narrow.prompt.text = words;
    LayoutMessageBox(wide, 0, WideScreen, Measure);
    LayoutMessageBox(narrow, 0, 200, Measure);
    EXPECT_EQ(wide.prompt.text, words);
    EXPECT_EQ(narrow.prompt.text, std::string(30, 'a') + "\r" + std::string(30, 'b'));
    EXPECT_DOUBLE_EQ(narrow.prompt.rect.height, 2 * 195);
}

// A window too small for the skin's corners is enlarged first; then the outline follows the window's size, row by
// row from the top, with the corners cut and the middle rows whole.
TEST(ShapeForm, CutsTheCornersOfAWindowOfAnySize) {
    for (const auto& [width, height] : {std::pair{900.0, 300.0}, {2000.0, 1610.0}, {3000.0, 2000.0}}) {
        SCOPED_TRACE(width);
        FrmMsgControls form;
        form.width = width;
        form.height = height;
        const std::vector<RowSpan> spans = ShapeForm(form);
        EXPECT_EQ(form.width, std::max(width, MinShapeWidthTwips));
        EXPECT_EQ(form.height, std::max(height, MinShapeHeightTwips));
        const int w = TwipsToPixels(form.width), h = TwipsToPixels(form.height);
        ASSERT_GT(spans.size(), 20u);
        EXPECT_EQ(spans.back().y, h - 1);
        for (std::size_t i = 1; i < spans.size(); ++i) EXPECT_EQ(spans[i].y, spans[i - 1].y + 1);
        for (const RowSpan& corner : {spans.front(), spans.back()}) EXPECT_TRUE(corner.x0 > 0 && corner.x1 < w);
        EXPECT_EQ(spans[spans.size() / 2].x0, 0);
        EXPECT_EQ(spans[spans.size() / 2].x1, w);
    }
}

} // namespace
} // namespace varnix
