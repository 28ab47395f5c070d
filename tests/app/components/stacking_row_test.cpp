// The row of buttons that stacks them when it is too narrow for them side by side: where it
// switches, for equal and unequal shares, and what it asks of its parent's layout.
#include "components/stacking_row.h"

#include "tests/support/wait_for.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// The shares are the weights handed to addWidget, which split the row's width between the two
// buttons.
struct StackingCase {
    const char *name;
    int firstShare;
    int secondShare;
};

void PrintTo(const StackingCase &row, std::ostream *out)
{
    *out << row.name;
}

// Fixed sizes keep the expected widths below free of the font and style in use.
QPushButton *fixedButton(const QString &text, int width)
{
    auto *button = new QPushButton(text);
    button->setFixedSize(width, 40);
    return button;
}

class StackingRowShares : public testing::TestWithParam<StackingCase> {};

TEST_P(StackingRowShares, SideBySideWhileEachShareHoldsItsButtonElseStacked)
{
    const StackingCase &shares = GetParam();
    StackingRow row(12);
    QPushButton *first = fixedButton(QStringLiteral("Not Now"), 90);
    QPushButton *second = fixedButton(QStringLiteral("Download Update"), 150);
    row.addWidget(first, shares.firstShare);
    row.addWidget(second, shares.secondShare);
    // Each button needs its width times the total over its own share, rounded up, and the greater
    // need wins. Shares 1 and 1 give max(180, 300) + 12 = 312; shares 1 and 2 give max(270, 225) +
    // 12 = 282, so there the narrower button decides.
    const int total = shares.firstShare + shares.secondShare;
    // The narrowest row whose shares still hold both buttons.
    const int needed = std::max((90 * total + shares.firstShare - 1) / shares.firstShare,
                                (150 * total + shares.secondShare - 1) / shares.secondShare) + 12;
    EXPECT_EQ(row.sizeHint().width(), needed);
    // The switch is exact: at the needed width the row is still side by side, one pixel less
    // stacks it.
    EXPECT_FALSE(row.stacksAt(needed));
    EXPECT_TRUE(row.stacksAt(needed - 1));
    EXPECT_EQ(row.heightForWidth(needed), 40);
    EXPECT_EQ(row.heightForWidth(needed - 1), 40 + 12 + 40);
    EXPECT_EQ(row.minimumSizeHint().width(), 150) << "stacked, the widest button sets the least width";

    row.resize(needed - 1, row.heightForWidth(needed - 1));
    row.show();
    EXPECT_EQ(first->geometry().top(), 0);
    EXPECT_EQ(second->geometry().top(), 52) << "one above the other, in order";
    // Widening the shown row must lay the buttons out again, not just change what stacksAt
    // answers.
    row.resize(needed, 40);
    EXPECT_EQ(first->geometry().top(), second->geometry().top()) << "side by side again when it widens";
    EXPECT_LT(first->geometry().right(), second->geometry().left());
}

INSTANTIATE_TEST_SUITE_P(Shares, StackingRowShares,
                         testing::Values(StackingCase{"Equal", 1, 1}, StackingCase{"SecondTwiceAsWide", 1, 2}),
                         [](const testing::TestParamInfo<StackingCase> &info) { return std::string(info.param.name); });

TEST(StackingRow, AHiddenWidgetTakesNoRoomAndShownAgainStacksTheRow)
{
    StackingRow row(12);
    QPushButton *cancel = fixedButton(QStringLiteral("Cancel"), 150);
    QPushButton *relaunch = fixedButton(QStringLiteral("Relaunch app"), 150);
    row.addWidget(cancel);
    row.addWidget(relaunch);
    // Side by side the two need 150 + 12 + 150 = 312, more than 200, so they stack at 40 + 12 + 40
    // = 92.
    row.resize(200, 92);
    row.show();
    ASSERT_TRUE(row.isStacked());
    EXPECT_EQ(relaunch->geometry().top(), 52);

    // The row's parent takes its new height for its width.
    const auto settle = [&row] {
        row.resize(200, row.heightForWidth(200));
        return runUntilIdle();
    };
    cancel->hide();
    // With one button left the need falls from 312 to 150, which fits in 200. These answers must
    // be right straight after hide(), before any event is processed.
    EXPECT_EQ(row.sizeHint().width(), 150);
    EXPECT_FALSE(row.isStacked());
    EXPECT_EQ(row.heightForWidth(200), 40);
    ASSERT_TRUE(settle());
    EXPECT_EQ(relaunch->geometry().top(), 0) << "alone in the row";

    cancel->show();
    EXPECT_TRUE(row.isStacked());
    ASSERT_TRUE(settle());
    EXPECT_EQ(relaunch->geometry().top(), 52);
}

} // namespace
} // namespace oz::test
