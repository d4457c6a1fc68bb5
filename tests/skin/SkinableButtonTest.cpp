#include "skin/SkinableButton.h"

#include <gtest/gtest.h>

#include <vector>

namespace varnix {
namespace {

// Every column of the strip has its own colour, so a pixel tells where it was copied from.
Surface NumberedStrip() {
    Surface strip(288, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 288; ++x) strip.Set(x, y, Rgb(x % 256, x / 256 + 1, y));
    return strip;
}

int SourceColumn(const Surface& picture, int x, int y = 3) {
    const Pixel p = picture.At(x, y);
    return int((p >> 16) & 0xFF) + 256 * (int((p >> 8) & 0xFF) - 1);
}

ctrl_SkinableButton Button(double widthTwips) {
    ctrl_SkinableButton button(NumberedStrip());
    button.SetCaption("");
    button.Resize(widthTwips);
    return button;
}

// The strip column each pixel column of a button in this look copies: the 15-pixel left end, 15-pixel middle
// tiles, and the right end from rightEndAt on.
std::vector<int> Columns(int width, int rightEndAt, const ctrl_SkinableButton::Look& look) {
    std::vector<int> columns(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
        columns[std::size_t(x)] = x >= rightEndAt ? look.rightX + x - rightEndAt
                                  : x < 15        ? look.leftX + x
                                                  : look.middleX + (x - 15) % 15;
    return columns;
}

// The program shows the normal and the pressed look of its buttons; the pieces must come from the right columns
// at any width, without reading or writing past either picture.
TEST(SkinableButtonTest, CopiesEndsAndTilesInEitherLook) {
    const struct {
        double widthTwips;
        int width, rightEndAt;
    } cases[] = {
        {1215, 81, 65}, // 5 tiles from x = 15 to 75, the last clipped; the right end at 65 covers them
        {150, 10, -6},  // below 31 px the right end lies over the left end, here even past the button's left edge
        {337.5, 22, 6}, // 22.5 px: the right end's x of 6.5 rounds to the even 6
    };
    for (const auto& c : cases) {
        ctrl_SkinableButton button = Button(c.widthTwips);
        ASSERT_EQ(button.Picture().Width(), c.width);
        ASSERT_EQ(button.Picture().Height(), 24);
        EXPECT_EQ(button.Picture().At(0, 17) & 0xFF, 17u) << "rows are copied one to one";
        for (const auto& look : {ctrl_SkinableButton::NormalLook, ctrl_SkinableButton::PressedLook}) {
            button.DrawButton(look);
            const std::vector<int> columns = Columns(c.width, c.rightEndAt, look);
            for (int x = 0; x < c.width; ++x)
                EXPECT_EQ(SourceColumn(button.Picture(), x), columns[std::size_t(x)]) << c.width << " px, x " << x;
        }
    }
}

} // namespace
} // namespace varnix
