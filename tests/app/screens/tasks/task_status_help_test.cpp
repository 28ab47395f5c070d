/*
 * Opens the status help dialog over a single page and checks its content, its ways of closing, its
 * margins in small windows and its pictures in both looks. open sizes the window, shows the dialog
 * and hands it back, and closed confirms that only the page is left. A dialog must be closed
 * before the next open, because the lookup by type could otherwise return the old one.
 */
#include "components/role_button.h"
#include "components/task_status_indicator_help_dialog.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/overlay.h>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

class StatusHelpTest : public testing::Test
{
protected:
    StatusHelpTest() { fixture.navigator->push(page, QStringLiteral("/")); }

    // The window gets its size before the dialog is shown, so the dialog is laid out for that
    // size. If none is found, the wait fails the test and null is returned, so callers check the
    // result before using it.
    TaskStatusIndicatorDialog *open(int width, int height)
    {
        fixture.window.resize(width, height);
        QCoreApplication::processEvents();
        TaskStatusIndicatorDialog::show(page);
        TaskStatusIndicatorDialog *dialog = fixture.navigator->findChild<TaskStatusIndicatorDialog *>();
        EXPECT_TRUE(oz::test::waitUntil([dialog] { return dialog && dialog->isVisible(); }));
        QCoreApplication::processEvents();
        return dialog;
    }

    // Besides the dialog being gone, the page must be current at depth 1. This catches a click
    // that closes the dialog but also pops or pushes a page.
    [[nodiscard]] bool closed() const
    {
        return oz::test::waitUntil([this] { return !fixture.navigator->findChild<TaskStatusIndicatorDialog *>(); })
            && fixture.navigator->currentPage() == page && fixture.navigator->depth() == 1;
    }

    ScreenFlowFixture fixture;
    // Kept so that closed can compare it with the current page; nothing here deletes it after it
    // is pushed.
    QWidget *page = new QWidget;
};

TEST_F(StatusHelpTest, TellsTheFourStatusesThenTheExampleCard)
{
    TaskStatusIndicatorDialog *dialog = open(1280, 720);
    ASSERT_TRUE(dialog);
    QStringList names;
    for (const QLabel *label : dialog->findChildren<QLabel *>(QStringLiteral("indicatorName")))
        names.append(label->text());
    EXPECT_EQ(names, (QStringList{"Completed", "In Progress", "Has Issues", "Pending"}));
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("exampleHeading"))->text(), "Example Job Card");
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("exampleName"))->text(), "Large format printing");
    // Both positions are mapped to the dialog, since y values relative to different parents could
    // not be compared.
    const int lastItem = dialog->findChild<QWidget *>(QStringLiteral("indicator:Pending"))->mapTo(dialog, QPoint()).y();
    EXPECT_LT(lastItem, dialog->findChild<QWidget *>(QStringLiteral("exampleJobCard"))->mapTo(dialog, QPoint()).y());
    EXPECT_EQ(dialog->width(), TaskStatusIndicatorDialog::kMaxWidth);
}

TEST_F(StatusHelpTest, ClosesByItsCrossGotItOrAClickBesideAndChangesNothingElse)
{
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        TaskStatusIndicatorDialog *dialog = open(1280, 720);
        ASSERT_TRUE(dialog);
        if (way == 0) {
            QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        } else if (way == 1) {
            QTest::mouseClick(dialog->gotItButton(), Qt::LeftButton);
        } else {
            // A point in the window's corner, beside the dialog. It is mapped to the overlay to
            // find the widget lying there, then to that widget, because mouseClick takes a
            // position in its target's own coordinates.
            const QPoint beside = fixture.navigator->overlay()->mapFrom(&fixture.window, QPoint(4, 4));
            QWidget *barrier = fixture.navigator->overlay()->childAt(beside);
            ASSERT_TRUE(barrier);
            QTest::mouseClick(barrier, Qt::LeftButton, {}, barrier->mapFrom(fixture.navigator->overlay(), beside));
        }
        EXPECT_TRUE(closed());
    }
}

TEST_F(StatusHelpTest, KeepsTwentyFourPointsToTheEdgesAndScrollsInALowWindow)
{
    TaskStatusIndicatorDialog *dialog = open(500, 900);
    ASSERT_TRUE(dialog);
    const QRect placed(dialog->mapTo(&fixture.window, QPoint()), dialog->size());
    EXPECT_GE(placed.left(), 24);
    // QRect::right() is left plus width minus one, so one is added to get the edge. A dialog 452
    // wide at 24 has right() 475 and just passes with 476.
    EXPECT_LE(placed.right() + 1, 500 - 24);
    fixture.navigator->pop();
    ASSERT_TRUE(closed());

    // With 24 kept above and below, a window 400 high leaves at most 352 for the dialog, too
    // little for its content.
    dialog = open(390, 400);
    ASSERT_TRUE(dialog);
    const QRect low(dialog->mapTo(&fixture.window, QPoint()), dialog->size());
    EXPECT_GE(low.top(), 24);
    EXPECT_LE(low.bottom() + 1, 400 - 24);
    EXPECT_GE(low.left(), 24);
    auto *scroll = dialog->findChild<QScrollArea *>(QStringLiteral("helpScroll"));
    ASSERT_TRUE(scroll);
    // A scroll bar's maximum stays 0 while everything fits, so a positive value proves that there
    // is something to scroll.
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0) << "the content scrolls";
}

TEST_F(StatusHelpTest, ItIsShotInBothLooks)
{
    for (const QSize window : {QSize(1280, 720), QSize(390, 844)}) {
        TaskStatusIndicatorDialog *dialog = open(window.width(), window.height());
        ASSERT_TRUE(dialog);
        const QString size = QStringLiteral("%1x%2").arg(window.width()).arg(window.height());
        EXPECT_FALSE(snapshot(&fixture.window, "status_help/" + size + "_light").isEmpty());
        {
            // The block ends the dark look before the dialog is popped, so the next size starts
            // with its light picture.
            const PlatformLookScope dark(true);
            QCoreApplication::processEvents();
            EXPECT_FALSE(snapshot(&fixture.window, "status_help/" + size + "_dark").isEmpty());
        }
        fixture.navigator->pop();
        ASSERT_TRUE(closed());
    }
}

} // namespace
} // namespace oz::test
