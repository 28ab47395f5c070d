// The label that cuts a text too long for its width with an ellipsis: what it shows at a width
// that holds the text, one that does not and none at all, and that it keeps the whole text.
#include "components/elided_label.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

const QString kLongName = QStringLiteral("Very Long Client Name Trading LLC");

struct ElideCase {
    const char *name;
    // The label's width as a share of the width it asks for.
    double share;
    bool cut;
};

void PrintTo(const ElideCase &row, std::ostream *out)
{
    *out << row.name;
}

class ElidedLabelWidths : public testing::TestWithParam<ElideCase> {};

TEST_P(ElidedLabelWidths, ShowsTheWholeTextOrItsStartWithAnEllipsisWithinItsWidth)
{
    const ElideCase &row = GetParam();
    ElidedLabel label(kLongName);
    label.resize(int(label.sizeHint().width() * row.share), label.sizeHint().height());

    const QString shown = label.shownText();
    EXPECT_EQ(label.text(), kLongName);
    EXPECT_LE(label.fontMetrics().horizontalAdvance(shown), label.width());
    if (row.cut) {
        EXPECT_NE(shown, kLongName);
        if (!shown.isEmpty()) {
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
            EXPECT_TRUE(kLongName.startsWith(shown.chopped(1))) << shown.toStdString();
        }
    } else {
        EXPECT_EQ(shown, kLongName);
    }
    EXPECT_EQ(label.minimumSizeHint().width(), 0) << "a layout may give it less than its text";
}

INSTANTIATE_TEST_SUITE_P(Widths, ElidedLabelWidths,
                         testing::Values(ElideCase{"room_to_spare", 1.5, false}, ElideCase{"as_wide_as_it_asks", 1.0, false},
                                         ElideCase{"half", 0.5, true}, ElideCase{"no_room", 0.0, true}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz::test
