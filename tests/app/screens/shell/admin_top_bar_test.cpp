/*
 * Checks what the admin top bar shows on its left side and what stays whole as it gets narrower.
 * The greeting word, the date text and the section names are tested as plain functions; the other
 * cases build a real bar, call render with a view and a user, and read the child widgets by object
 * name. A fake clock made before the bar fixes the time it greets by. Widths and visibility are
 * measured after the bar has been shown and exposed, because a widget's layout is not settled
 * before that.
 */
#include "screens/shell/admin_top_bar.h"

#include "components/greeting_text.h"
#include "components/icon_view.h"
#include "tests/app/screens/testing/shown_label.h"

#include <toolkit/async/fake_clock.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace oz {
namespace {

// What the bar's left side reads: the greeting on the overview, else the breadcrumb.
QString leftSide(const AdminTopBar &bar)
{
    using test::shownLabel;
    // The two labels are joined with nothing between them, so the comma and space in "Good
    // morning, Ada Lovelace." must come from the labels' own texts.
    const QString greeting = shownLabel(&bar, "greetingWord") + shownLabel(&bar, "greetingName");
    if (!greeting.isEmpty())
        return greeting;
    QStringList crumbs{shownLabel(&bar, "breadcrumbSection"), shownLabel(&bar, "breadcrumbSeparator"), shownLabel(&bar, "breadcrumbTitle")};
    // Empty parts go before the join; otherwise a label with no text would leave a stray space in
    // the breadcrumb.
    crumbs.removeAll(QString());
    return crumbs.join(QLatin1Char(' '));
}

TEST(AdminTopBarTest, TheGreetingTurnsAtNoonAndAtFive)
{
    struct Case {
        QTime time;
        const char *word;
    };
    // The rows sit on both sides of each change: 11:59 is still morning and 12:00 is afternoon,
    // 16:59 is afternoon and 17:00 is evening. The first and last minute of the day close the
    // range.
    for (const Case &row : {Case{{0, 0}, "Good morning"}, Case{{11, 59}, "Good morning"}, Case{{12, 0}, "Good afternoon"},
                            Case{{16, 59}, "Good afternoon"}, Case{{17, 0}, "Good evening"}, Case{{23, 59}, "Good evening"}}) {
        SCOPED_TRACE(row.time.toString().toStdString());
        EXPECT_EQ(greetingWord(row.time), row.word);
    }
    // The day of the month has no leading zero: 6 January reads "Jan 6".
    EXPECT_EQ(greetingDate(QDate(2025, 1, 6)), "Monday, Jan 6");
    EXPECT_EQ(greetingDate(QDate(2026, 11, 29)), "Sunday, Nov 29");
}

TEST(AdminTopBarTest, TheBreadcrumbNamesTheSectionAndTheView)
{
    struct Case {
        AdminView view;
        const char *section;
        const char *title;
    };
    for (const Case &row : {Case{AdminView::inbox, "Workspace", "Inbox"}, Case{AdminView::list, "Workspace", "Tasks"},
                            Case{AdminView::printers, "Operations", "Printers"}, Case{AdminView::inventory, "Operations", "Materials"},
                            Case{AdminView::reports, "Operations", "Reports"}, Case{AdminView::projects, "Management", "Projects"},
                            Case{AdminView::employees, "Management", "Employees"},
                            Case{AdminView::receptionist, "Management", "Receptionist"}, Case{AdminView::team, "Management", "Team"},
                            Case{AdminView::clients, "Management", "Clients"}, Case{AdminView::settings, "Management", "Settings"}}) {
        SCOPED_TRACE(row.title);
        EXPECT_EQ(sectionMeta(row.view), std::pair(QString::fromLatin1(row.section), QString::fromLatin1(row.title)));
    }
}

TEST(AdminTopBarTest, TheWordChangesWhenTheBarIsDrawnAgainOnTheClock)
{
    const User ada(std::nullopt, QStringLiteral("ada@print.example"), QStringLiteral("Ada Lovelace"), QStringLiteral("admin"),
                   QStringLiteral("u1"), QStringLiteral("org1"));
    // The bar is not handed this clock, yet it greets by it, so the clock has to exist before the
    // first render. It starts one minute before noon, and the single minute added below is enough
    // to change the word.
    tk::FakeClock clock(QDateTime(QDate(2026, 3, 2), QTime(11, 59)));
    int newTasks = 0;
    AdminTopBar bar({.newTask = [&newTasks] { ++newTasks; }, .signOut = []() -> QCoro::Task<> { co_return; }}, ScreenTheme{});
    bar.render(AdminView::overview, ada);
    EXPECT_EQ(leftSide(bar), "Good morning, Ada Lovelace.");
    clock.advance(std::chrono::minutes(1));
    EXPECT_EQ(leftSide(bar), "Good morning, Ada Lovelace.") << "until it is drawn again";
    bar.render(AdminView::overview, ada);
    EXPECT_EQ(leftSide(bar), "Good afternoon, Ada Lovelace.");
    bar.render(AdminView::list, ada);
    EXPECT_EQ(leftSide(bar), "Workspace / Tasks") << "a project filter changes nothing here";
    QTest::mouseClick(bar.findChild<QAbstractButton *>(QStringLiteral("newTaskButton")), Qt::LeftButton);
    EXPECT_EQ(newTasks, 1);
}

// Between the phone layout and a wide window (the bar is the window less the 220-point
// sidebar) the actions and the user chip keep their whole size: the date chip goes first, then
// the name is cut at its end; the greeting word stays whole from 800 points up.
TEST(AdminTopBarTest, TheUserChipStaysAtEveryDesktopWidth)
{
    const User user(std::nullopt, QStringLiteral("ada@print.example"), QStringLiteral("Ada Lovelace-Montgomery"),
                    QStringLiteral("admin"), QStringLiteral("u1"), QStringLiteral("org1"));
    tk::FakeClock clock(QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
    AdminTopBar bar({.newTask = [] {}, .signOut = []() -> QCoro::Task<> { co_return; }}, ScreenTheme{});
    bar.render(AdminView::overview, user);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    struct Case {
        int window;
        // False makes no claim about the greeting word: the loop checks its width only where this
        // is true.
        bool word;
        bool date;
    };
    for (const Case &row : {Case{701, false, false}, Case{800, true, false}, Case{900, true, false},
                            Case{1000, true, false}, Case{1280, true, true}}) {
        SCOPED_TRACE(row.window);
        // The cases give window widths, so the sidebar comes off first: a window of 701 leaves a
        // bar of 481, one of 1280 leaves 1060.
        bar.resize(row.window - 220, AdminTopBar::kHeight);
        // A resize can leave layout requests in the queue. Delivering them here settles the
        // children's geometry before it is measured, without waiting for the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const auto *chip = bar.findChild<QWidget *>(QStringLiteral("userMenuChip"));
        ASSERT_TRUE(chip);
        EXPECT_TRUE(chip->isVisible());
        EXPECT_TRUE(bar.rect().contains(chip->geometry()));
        // A width of at least the size hint means that nothing inside the chip has been squeezed
        // or cut.
        EXPECT_GE(chip->width(), chip->sizeHint().width());
        for (const char *name : {"newProjectButton", "newTaskButton"}) {
            const auto *button = bar.findChild<QWidget *>(QString::fromLatin1(name));
            EXPECT_GE(button->width(), button->sizeHint().width()) << name;
        }
        const auto *word = bar.findChild<QLabel *>(QStringLiteral("greetingWord"));
        if (row.word) {
            EXPECT_GE(word->width(), word->sizeHint().width());
        }
        EXPECT_EQ(bar.findChild<QLabel *>(QStringLiteral("dateChip"))->isVisible(), row.date);
    }
}

TEST(AdminTopBarTest, TheDateChipShowsACalendarBeforeTheDate)
{
    const User ada(std::nullopt, QStringLiteral("ada@print.example"), QStringLiteral("Ada Lovelace"), QStringLiteral("admin"),
                   QStringLiteral("u1"), QStringLiteral("org1"));
    tk::FakeClock clock(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    AdminTopBar bar({.newTask = [] {}, .signOut = []() -> QCoro::Task<> { co_return; }}, ScreenTheme{});
    bar.render(AdminView::overview, ada);
    // The bar itself is 1280 wide here, more than the 1060 at which the date chip was still
    // visible above, so there is room for the chip.
    bar.resize(1280, AdminTopBar::kHeight);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    const auto *chip = bar.findChild<QLabel *>(QStringLiteral("dateChip"));
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->text(), "Monday, Mar 2");
    // The icon is looked up inside the chip, not the bar. Being the chip's child, it has its
    // geometry in the chip's coordinates, which can be compared with the padding directly.
    const auto *calendar = chip->findChild<IconView *>(QStringLiteral("dateChipCalendar"));
    ASSERT_TRUE(calendar);
    EXPECT_EQ(calendar->icon(), AppIcon::Calendar);
    EXPECT_TRUE(calendar->isVisible());
    // Inside the chip, before the text, which starts after the chip's left padding of 28.
    EXPECT_TRUE(chip->rect().contains(calendar->geometry()));
    EXPECT_LT(calendar->geometry().right(), 28);
    // The text needs the left padding plus its own advance in the chip's font; a narrower chip
    // would cut the date.
    EXPECT_GE(chip->width(), 28 + chip->fontMetrics().horizontalAdvance(chip->text()));
}

} // namespace
} // namespace oz
