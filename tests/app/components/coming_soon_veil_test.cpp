// The veil over a figure that is not built yet: its content is blurred and out of reach.
#include "components/coming_soon_veil.h"

#include <QGraphicsBlurEffect>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

TEST(ComingSoonVeilTest, BlursItsContentAndKeepsThePointerFromIt)
{
    auto *button = new QPushButton(QStringLiteral("Open"));
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    ComingSoonVeil veil(button, ScreenTheme{});
    veil.resize(240, 60);
    veil.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&veil));
    EXPECT_EQ(veil.content(), button);
    EXPECT_NE(qobject_cast<QGraphicsBlurEffect *>(button->graphicsEffect()), nullptr);
    QTest::mouseClick(&veil, Qt::LeftButton, {}, button->geometry().center());
    QTest::mouseClick(veil.childAt(button->geometry().center()), Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
}

} // namespace
} // namespace oz::test
