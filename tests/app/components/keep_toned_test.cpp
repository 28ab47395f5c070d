#include "components/keep_toned.h"

#include "tests/app/core/testing/platform_look_scope.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// A label's plain text colour, then a chip's fill over it (the top bar's date does this): a
// change of look sets both again, the chip last, so that the chip keeps its fill.
TEST(KeepToned, ColoursKeptOnOneWidgetAreSetAgainInTheOrderGiven)
{
    PlatformLookScope look(false);
    QLabel label;
    const auto sheet = [&label](const char *role) {
        return [&label, role] { label.setStyleSheet(QStringLiteral("%1 %2").arg(role, AppTheme::isDark() ? "dark" : "light")); };
    };
    keepToned(&label, sheet("text"));
    keepToned(&label, sheet("chip"));
    EXPECT_EQ(label.styleSheet(), "chip light");
    look.set(true);
    EXPECT_EQ(label.styleSheet(), "chip dark");
    look.set(false);
    EXPECT_EQ(label.styleSheet(), "chip light");
}

} // namespace
} // namespace oz::test
