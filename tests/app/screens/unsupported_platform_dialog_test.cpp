/*
 * Checks the dialog that turns a user away from a platform their role cannot use: its texts, its
 * two buttons and its delayed entrance. The dialog is given the role, the platform in use and a
 * sign-out callback, and it announces closing through a signal. The entrance tests wait in real
 * time, so their margins around the 160 ms delay matter.
 */
#include "components/unsupported_platform_dialog.h"

#include "components/stagger_part.h"
#include "tests/support/snapshot.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz {
namespace {

TEST(UnsupportedPlatformDialog, NamesTheRequiredPlatformAndTheRole)
{
    // The platform passed is the one in use. The dialog asks for the other one: desktop goes in
    // and mobile comes out as required.
    UnsupportedPlatformDialog dialog(QStringLiteral("design"), OzmiraPlatform::desktop, [] {});
    EXPECT_EQ(dialog.requiredPlatform(), OzmiraPlatform::mobile);
    EXPECT_EQ(dialog.title(), QStringLiteral("Mobile access required"));
    EXPECT_EQ(dialog.bodyText(), QStringLiteral("Your design account is only available on mobile. You're currently "
                                                "signed in on desktop, which doesn't support the tools and views your "
                                                "role needs."));
    EXPECT_EQ(dialog.instructionText(),
              QStringLiteral("Download the ozmira mobile app to access your Mobile workspace."));
    // The title is read from the label as well, so a correct title() that never reached the screen
    // would still fail.
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("title"))->text(), QStringLiteral("Mobile access required"));
    EXPECT_EQ(dialog.findChild<QPushButton *>(QStringLiteral("openOnButton"))->text(), QStringLiteral("Open on Mobile"));
    EXPECT_EQ(dialog.accessibleName(), QStringLiteral("Unsupported platform"));
}

TEST(UnsupportedPlatformDialog, PlatformTextForms)
{
    EXPECT_EQ(toString(OzmiraPlatform::desktop), QStringLiteral("OzmiraPlatform.desktop"));
    EXPECT_EQ(toString(OzmiraPlatform::mobile), QStringLiteral("OzmiraPlatform.mobile"));
}

// The parameter is a button's object name; both buttons must behave alike.
class UnsupportedPlatformButtons : public testing::TestWithParam<const char *> {};

TEST_P(UnsupportedPlatformButtons, ClosesFirstThenSignsOutOnce)
{
    QStringList events;
    // The callback and the signal write to one list, so the comparison at the end checks their
    // order as well as their number.
    UnsupportedPlatformDialog dialog(QStringLiteral("design"), OzmiraPlatform::desktop,
                                     [&events] { events << QStringLiteral("signOut"); });
    QObject::connect(&dialog, &UnsupportedPlatformDialog::closeRequested, [&events] { events << QStringLiteral("close"); });
    auto *button = dialog.findChild<QPushButton *>(QString::fromLatin1(GetParam()));
    ASSERT_NE(button, nullptr);
    button->click();
    // The dialog is still alive after closing, so a second click can reach the button. It must add
    // neither another close nor another sign-out.
    button->click();
    EXPECT_EQ(events, (QStringList{QStringLiteral("close"), QStringLiteral("signOut")}));
}

INSTANTIATE_TEST_SUITE_P(UnsupportedPlatformDialog, UnsupportedPlatformButtons,
                         testing::Values("signOutButton", "openOnButton"));

TEST(UnsupportedPlatformDialog, EntranceStartsAfter160msAndRevealsEveryPart)
{
    UnsupportedPlatformDialog dialog(QStringLiteral("design"), OzmiraPlatform::desktop, [] {});
    const QList<StaggerPart *> parts = dialog.findChildren<StaggerPart *>();
    // Also guards the loops below, which would pass without checking anything if no parts were
    // found.
    ASSERT_EQ(parts.size(), 7);
    for (StaggerPart *part : parts)
        EXPECT_DOUBLE_EQ(part->opacity(), 0);
    // 100 ms is still inside the 160 ms delay. The further 900 ms bring the wait to about a
    // second, by which time the last part must have finished fading and sliding.
    QTest::qWait(100);
    EXPECT_FALSE(dialog.entranceStarted());
    QTest::qWait(900);
    EXPECT_TRUE(dialog.entranceStarted());
    for (StaggerPart *part : parts) {
        EXPECT_DOUBLE_EQ(part->opacity(), 1);
        EXPECT_DOUBLE_EQ(part->slide(), 0);
    }
}

TEST(UnsupportedPlatformDialog, ClosedWithinTheDelayNeverStartsTheEntrance)
{
    UnsupportedPlatformDialog dialog(QStringLiteral("design"), OzmiraPlatform::desktop, [] {});
    dialog.findChild<QPushButton *>(QStringLiteral("signOutButton"))->click();
    // Well past 160 ms, so a delay timer that survived the click would have started the entrance
    // by now.
    QTest::qWait(300);
    EXPECT_FALSE(dialog.entranceStarted());
}

TEST(UnsupportedPlatformDialog, WritesPng)
{
    QWidget page;
    page.resize(1280, 720);
    QPalette dimmed = page.palette();
    dimmed.setColor(QPalette::Window, QColor(0x59, 0x5C, 0x63)); // a light page under a 35 % black barrier
    page.setPalette(dimmed);
    page.setAutoFillBackground(true);
    // The page is the dialog's parent and deletes it.
    auto *dialog = new UnsupportedPlatformDialog(QStringLiteral("design"), OzmiraPlatform::desktop, [] {}, {}, &page);
    auto *layout = new QVBoxLayout(&page);
    layout->addWidget(dialog, 0, Qt::AlignCenter);
    page.show();
    // Waits past the delay, since at the start every part has an opacity of 0 and the picture
    // would show none of them.
    QTest::qWait(900);
    EXPECT_FALSE(test::snapshot(&page, QStringLiteral("app_screens/unsupported_platform_dialog_light")).isEmpty());
}

} // namespace
} // namespace oz
