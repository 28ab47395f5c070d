/*
 * Tests choosing a date range, first as plain values and then through widgets. AcRangeChoice holds
 * the state of a choice (taps, hover, typed text, errors) and is tested without a window, as is
 * the placement of the panel. The fixture then shows the real buttons, where a result comes back
 * through an onChanged callback or through the future of showAcDateRangePicker. Labels and typed
 * dates depend on the current day format, which tests set to day-month-year first, and presets
 * depend on the fake clock's today.
 */
#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/kit/ac_as_of_picker.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "components/form_kit/calendar_anchor.h"
#include "components/form_kit/calendar_popup.h"
#include "accounting/src/ui/kit/ac_date_range_picker.h"
#include "accounting/src/ui/kit/ac_input_box.h"
#include "accounting/src/ui/kit/ac_menu.h"
#include "accounting/src/ui/kit/ac_menu_button.h"
#include "accounting/src/ui/kit/ac_month_grid.h"
#include "accounting/src/ui/kit/ac_period_picker.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/navigation/modal_barrier.h>
#include <toolkit/navigation/navigator.h>
#include <toolkit/navigation/overlay.h>

#include <QLineEdit>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using Field = AcRangeChoice::Field;

// Both ends belong to a span, so this one is 31 days long.
const DateSpan kJanuary(QDate(2025, 1, 1), QDate(2025, 1, 31));

TEST(AcRangeChoice, ADayBeforeTheStartStartsAgainAndTheStartTwiceIsOneDayWithoutABand)
{
    AcRangeChoice choice(kJanuary);
    EXPECT_FALSE(choice.choosingEnd());
    EXPECT_EQ(choice.month(), QDate(2025, 1, 1));
    // The choice begins with a complete span, so the first tap starts a new range and drops the
    // old end.
    choice.tap(QDate(2025, 1, 10));
    EXPECT_TRUE(choice.choosingEnd());
    EXPECT_EQ(choice.end(), std::nullopt);
    EXPECT_EQ(choice.footer(), "Pick the end date");

    // 4 January lies before the start of 10 January, so it replaces the start and the end is still
    // awaited.
    choice.tap(QDate(2025, 1, 4));
    EXPECT_EQ(choice.start(), QDate(2025, 1, 4));
    EXPECT_TRUE(choice.choosingEnd());

    choice.tap(QDate(2025, 1, 4));
    EXPECT_FALSE(choice.choosingEnd());
    EXPECT_EQ(choice.end(), QDate(2025, 1, 4));
    EXPECT_EQ(choice.footer(), "1 day");
    // The second argument is today. Start and end share one cell here, so there is no stretch
    // between them for a band to cover.
    const AcDayMarks marks = choice.marksOf(QDate(2025, 1, 4), QDate(2025, 1, 15));
    EXPECT_TRUE(marks.selected);
    EXPECT_EQ(marks.band, AcDayMarks::Band::none);
}

TEST(AcRangeChoice, TheHoveredDayPreviewsTheEndAndTheBandRunsFromMiddleToMiddle)
{
    AcRangeChoice choice(kJanuary);
    choice.tap(QDate(2025, 1, 6));
    choice.hover(QDate(2025, 1, 9));
    EXPECT_EQ(choice.effectiveEnd(), QDate(2025, 1, 9));
    const QDate today(2025, 1, 20);
    // The start has the band on its right half, the days between have it whole, and the end has it
    // on its left half, which joins up as one strip from the 6th to the 9th.
    EXPECT_EQ(choice.marksOf(QDate(2025, 1, 6), today).band, AcDayMarks::Band::rightHalf);
    EXPECT_EQ(choice.marksOf(QDate(2025, 1, 7), today), (AcDayMarks{.inRange = true, .band = AcDayMarks::Band::full}));
    EXPECT_EQ(choice.marksOf(QDate(2025, 1, 9), today).band, AcDayMarks::Band::leftHalf);
    // Comparing the whole struct also proves that the day is neither selected nor in range.
    EXPECT_EQ(choice.marksOf(QDate(2025, 1, 20), today), (AcDayMarks{.todayRing = true}));
    // A day before the start cannot be the end, so hovering it gives no preview and the footer
    // asks for the end again.
    choice.hover(QDate(2025, 1, 2));
    EXPECT_EQ(choice.effectiveEnd(), std::nullopt);
    EXPECT_EQ(choice.footer(), "Pick the end date");
}

TEST(AcRangeChoice, TypedDaysAreReadInTheBookFormatAndCheckedForOrder)
{
    setCurrentDayFormat(DayFormat::dmy);
    AcRangeChoice choice(kJanuary);
    EXPECT_EQ(choice.text(Field::from), "01/01/2025");
    // Read as day 3, month 12, year 2024: a two-digit year is completed, and the field is
    // rewritten in full form.
    choice.setText(Field::to, QStringLiteral("3/12/24"));
    choice.read(Field::to);
    EXPECT_EQ(choice.text(Field::to), "03/12/2024");
    EXPECT_EQ(choice.month(), QDate(2024, 12, 1));
    // 3 December 2024 is before the start of 1 January 2025. The day is still taken in, and the
    // shown month follows it, but apply() gives nothing while the error stands.
    EXPECT_EQ(choice.error(Field::to), kAcEndsBeforeStart);
    EXPECT_EQ(choice.apply(), std::nullopt);
    EXPECT_EQ(choice.error(Field::to), kAcEndsBeforeStart);

    // Moving the start to 1 November puts the pair in order, so the error on the other field goes
    // without that field being read again.
    choice.setText(Field::from, QStringLiteral("1/11/2024"));
    choice.read(Field::from);
    EXPECT_EQ(choice.error(Field::to), std::nullopt);
    EXPECT_EQ(choice.apply(), DateSpan(QDate(2024, 11, 1), QDate(2024, 12, 3)));

    // February has no 31st, so the text is refused with an error and the start keeps its last good
    // day, 1 November.
    choice.setText(Field::from, QStringLiteral("31/2/2024"));
    choice.read(Field::from);
    EXPECT_EQ(choice.error(Field::from), "Not a real date – use DD/MM/YYYY");
    EXPECT_EQ(choice.start(), QDate(2024, 11, 1));
    // 1 January 2024 is checked against that kept start, which leaves an error on both fields for
    // the tap below to clear.
    choice.setText(Field::to, QStringLiteral("1/1/24"));
    choice.read(Field::to);
    EXPECT_EQ(choice.error(Field::to), kAcEndsBeforeStart);
    // A tap rewrites both fields from the chosen days and clears both errors.
    choice.tap(QDate(2024, 12, 5));
    // The tap filled the end and kept 1 November as the start, so the unreadable From text is
    // replaced by that day.
    EXPECT_EQ(choice.error(Field::from), std::nullopt);
    EXPECT_EQ(choice.error(Field::to), std::nullopt);
    EXPECT_EQ(choice.text(Field::from), "01/11/2024");
    EXPECT_EQ(choice.text(Field::to), "05/12/2024");
    EXPECT_EQ(choice.apply(), DateSpan(QDate(2024, 11, 1), QDate(2024, 12, 5)));
}

TEST(AcRangeChoice, FocusDecidesWhichFieldTheNextTapFills)
{
    AcRangeChoice choice(kJanuary);
    choice.focus(Field::to);
    EXPECT_TRUE(choice.choosingEnd());
    EXPECT_EQ(choice.target(), Field::to);
    choice.focus(Field::from);
    EXPECT_EQ(choice.target(), Field::from);
}

// In the right-edge case 1100 + 312 would pass 1280, so x is 1260 - 312 = 948. In the bottom case
// 600 + 34 + 6 + 392 = 1032 passes 720, so the panel goes above. In the last case above would be
// 300 - 392 - 6 = -98, which is raised to 12, and x = 4 is raised likewise.
TEST(AcRangePickerPlacement, BelowTheAnchorUnlessItMeetsAnEdge)
{
    const QSize window(1280, 720);
    EXPECT_EQ(acRangePickerOrigin(std::nullopt, window), QPoint(24, 80));
    // y is the anchor's top, its height and a gap of 6: 60 + 34 + 6 = 100.
    EXPECT_EQ(acRangePickerOrigin(QRect(100, 60, 160, 34), window), QPoint(100, 100));
    // Near the right edge: the panel's right edge on the anchor's.
    EXPECT_EQ(acRangePickerOrigin(QRect(1100, 60, 160, 34), window), QPoint(1260 - 312, 100));
    // Near the bottom: above, 6 over the anchor's top as if 392 high.
    EXPECT_EQ(acRangePickerOrigin(QRect(100, 600, 160, 34), window), QPoint(100, 600 - 392 - 6));
    // Never nearer than 12 to the top or the left.
    EXPECT_EQ(acRangePickerOrigin(QRect(4, 300, 100, 34), QSize(390, 500)), QPoint(12, 12));
}

// The period button and the picker it opens on an active window, today 15 January 2025.
class AcRangePickerTest : public testing::Test
{
protected:
    AcRangePickerTest()
    {
        setCurrentDayFormat(DayFormat::dmy);
        navigator.resize(1280, 720);
        navigator.push(page, QStringLiteral("page"));
        auto *column = new QVBoxLayout(page);
        column->setContentsMargins(40, 40, 40, 40);
        row = new QHBoxLayout;
        column->addLayout(row);
        column->addStretch();
        navigator.show();
        navigator.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&navigator));
    }
    // Lets a closing panel or scrim finish its work while the navigator still exists.
    ~AcRangePickerTest() override { oz::test::runUntilIdle(); }

    // The stretch goes on the side away from the button, so AlignRight puts the button against the
    // right margin, where a panel opened from it must turn leftwards.
    AcPeriodPicker *placePicker(DateSpan span, Qt::Alignment side = Qt::AlignLeft)
    {
        auto *picker = new AcPeriodPicker({.span = span, .onChanged = [this](const DateSpan &chosen) { changes.push_back(chosen); }});
        if (side == Qt::AlignRight)
            row->addStretch();
        row->addWidget(picker);
        if (side == Qt::AlignLeft)
            row->addStretch();
        oz::test::runUntilIdle();
        return picker;
    }

    // Finds the panel by type anywhere under the navigator and gives null once it is gone, so
    // tests use it to detect closing too.
    [[nodiscard]] AcRangePicker *openPanel() const { return navigator.findChild<AcRangePicker *>(); }

    // The day must be in the month the grid is showing, since the click goes to the middle of that
    // day's cell.
    void tapDay(AcRangePicker *panel, QDate day)
    {
        AcMonthGrid *grid = panel->grid();
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->dayRect(day).center());
    }

    tk::FakeClock clock{QDateTime(QDate(2025, 1, 15), QTime(9, 0))};
    // Declared before the navigator because the pickers' callbacks write here, and the navigator
    // with its widgets is destroyed first.
    std::vector<DateSpan> changes;
    tk::NavigatorKey key;
    tk::Navigator navigator{key, [](const QString &, const std::any &) -> QWidget * { return nullptr; }};
    QWidget *page = new QWidget;
    QHBoxLayout *row = nullptr;
};

TEST_F(AcRangePickerTest, ThePeriodButtonNamesAPresetWithItsDatesAsTooltipAndOtherSpansByTheirDates)
{
    AcPeriodPicker *picker = placePicker(DateSpan(QDate(2025, 1, 1), QDate(2025, 3, 31)));
    EXPECT_EQ(picker->label(), "This quarter");
    EXPECT_EQ(picker->button()->trigger()->toolTip(), "01/01/2025 – 31/03/2025");

    // April to March matches no preset while the financial year starts in January, so the button
    // shows the dates and needs no tooltip.
    picker->setSpan(DateSpan(QDate(2024, 4, 1), QDate(2025, 3, 31)));
    EXPECT_EQ(picker->label(), "01/04/2024 – 31/03/2025");
    EXPECT_EQ(picker->button()->trigger()->toolTip(), "");

    BookSettings april;
    // With an April start, today, 15 January 2025, falls in the year from 1 April 2024 to 31 March
    // 2025, and the same span now has a name.
    april.fiscalYearStartMonth = 4;
    picker->setSettings(tk::AsyncValue<BookSettings>::data(april));
    EXPECT_EQ(picker->label(), "This financial year");
    // One day short of the year is enough to lose the preset's name.
    picker->setSpan(DateSpan(QDate(2024, 4, 1), QDate(2025, 3, 30)));
    EXPECT_EQ(picker->label(), "01/04/2024 – 30/03/2025");
    // Settings that are still loading count as a year starting in January.
    picker->setSettings(tk::AsyncValue<BookSettings>::loading());
    EXPECT_EQ(picker->fiscalYearStartMonth(), 1);
}

TEST_F(AcRangePickerTest, TheMenuOffersThePresetsAndACustomRangeThatReportsTheChosenSpan)
{
    AcPeriodPicker *picker = placePicker(kJanuary);
    QTest::mouseClick(picker->button()->trigger(), Qt::LeftButton);
    ASSERT_TRUE(picker->button()->isOpen());
    QStringList labels;
    for (const QWidget *entry : picker->button()->menu()->findChildren<QWidget *>(QStringLiteral("acMenuEntry")))
        labels.append(entry->accessibleName());
    EXPECT_EQ(labels, (QStringList{"This month", "Last month", "This quarter", "Last quarter", "This financial year",
                                   "Last financial year", "Last 90 days", "Custom range…"}));
    // Index 1 is "Last month" in the order checked above. Seen from January 2025 it is December
    // 2024, so the step back crosses the year.
    QWidget *lastMonth = picker->button()->menu()->findChildren<QWidget *>(QStringLiteral("acMenuEntry")).at(1);
    QTest::mouseClick(lastMonth, Qt::LeftButton);
    EXPECT_EQ(changes, (std::vector<DateSpan>{DateSpan(QDate(2024, 12, 1), QDate(2024, 12, 31))}));

    picker->openCustomRange();
    AcRangePicker *panel = openPanel();
    ASSERT_TRUE(panel);
    // The first tap starts a new range and the second ends it; counting both ends, 17 - 6 + 1 = 12
    // days.
    tapDay(panel, QDate(2025, 1, 6));
    tapDay(panel, QDate(2025, 1, 17));
    EXPECT_EQ(panel->findChild<QLabel *>(QStringLiteral("acRangeFooter"))->toolTip(), "12 days");
    QTest::mouseClick(panel->applyButton(), Qt::LeftButton);
    // The report and the removal of the panel may come after the click has returned, so both are
    // waited for.
    EXPECT_TRUE(oz::test::waitUntil([this] { return changes.size() == 2; }, 5000));
    EXPECT_EQ(changes.back(), DateSpan(QDate(2025, 1, 6), QDate(2025, 1, 17)));
    EXPECT_TRUE(oz::test::waitUntil([this] { return !openPanel(); }, 5000));
}

TEST_F(AcRangePickerTest, AnEndBeforeTheStartBlocksApplyUntilATapClearsBothErrors)
{
    AcPeriodPicker *picker = placePicker(kJanuary);
    // Called directly so that the test holds the future; the button serves as the anchor.
    tk::Future<std::optional<DateSpan>> result = showAcDateRangePicker(picker->button(), kJanuary);
    AcRangePicker *panel = openPanel();
    ASSERT_TRUE(panel);
    QLineEdit *to = panel->input(Field::to);
    to->setFocus();
    to->selectAll();
    QTest::keyClicks(to, QStringLiteral("20/12/2024"));
    // Return makes the field read its text. Neither it nor the click on Apply may finish the
    // future while the end lies before the start.
    QTest::keyClick(to, Qt::Key_Return);
    EXPECT_EQ(panel->inputBox(Field::to)->error(), kAcEndsBeforeStart);
    EXPECT_FALSE(result.isDone());
    QTest::mouseClick(panel->applyButton(), Qt::LeftButton);
    EXPECT_FALSE(result.isDone());

    QLineEdit *from = panel->input(Field::from);
    from->setFocus();
    from->selectAll();
    QTest::keyClicks(from, QStringLiteral("32/1/2025"));
    // Moving the focus away is what makes the From field read its text.
    to->setFocus();
    EXPECT_EQ(panel->inputBox(Field::from)->error(), "Not a real date – use DD/MM/YYYY");

    // The grid shows December 2024 because the typed end moved it there. The 2nd is before the
    // kept start of 1 January, so the tap starts a new range and empties To.
    tapDay(panel, QDate(2024, 12, 2));
    EXPECT_EQ(panel->inputBox(Field::from)->error(), std::nullopt);
    EXPECT_EQ(panel->inputBox(Field::to)->error(), std::nullopt);
    EXPECT_EQ(from->text(), "02/12/2024");
    EXPECT_EQ(to->text(), "");
    // Apply with only a start: that one day.
    QTest::keyClick(panel, Qt::Key_Return);
    EXPECT_EQ(oz::test::waitForFuture(result), DateSpan(QDate(2024, 12, 2), QDate(2024, 12, 2)));
}

TEST_F(AcRangePickerTest, AClickOnTheScrimCancelsAndThePanelKeepsToTheWindowNearItsEdges)
{
    AcPeriodPicker *picker = placePicker(kJanuary, Qt::AlignRight);
    tk::Future<std::optional<DateSpan>> result = showAcDateRangePicker(picker->button(), kJanuary);
    AcRangePicker *panel = openPanel();
    ASSERT_TRUE(panel);
    oz::test::runUntilIdle();
    const QPoint buttonRight = picker->button()->mapTo(&navigator, QPoint(picker->button()->width(), 0));
    const QRect card(panel->mapTo(&navigator, panel->panelRect().topLeft()), panel->panelRect().size());
    // The panel's right edge meets the button's, with 1 added because QRect::right() is the last
    // column inside.
    EXPECT_EQ(card.right() + 1, buttonRight.x());
    EXPECT_EQ(card.top(), buttonRight.y() + picker->button()->height() + 6);

    auto *scrim = navigator.findChild<tk::ModalBarrier *>();
    ASSERT_TRUE(scrim);
    EXPECT_EQ(scrim->accessibleName(), "Close");
    // A point at the bottom left, clear of the panel at the top right, so that the click lands on
    // the scrim; a cancel arrives as nullopt.
    QTest::mouseClick(scrim, Qt::LeftButton, {}, QPoint(10, 700));
    EXPECT_EQ(oz::test::waitForFuture(result), std::nullopt);
    EXPECT_TRUE(oz::test::waitUntil([this] { return !openPanel() && !navigator.findChild<tk::ModalBarrier *>(); }, 5000));
}

TEST_F(AcRangePickerTest, TheAsAtButtonOpensTheCalendarOnItsDayWithinTheBooksYearsAndReportsAPickedDay)
{
    std::vector<QDate> picked;
    auto *asAt = new AcAsOfPicker({.day = QDate(2025, 1, 15), .onChanged = [&picked](QDate day) { picked.push_back(day); }});
    row->addWidget(asAt);
    oz::test::runUntilIdle();
    EXPECT_EQ(asAt->button()->text(), "As at 15/01/2025");
    QTest::mouseClick(asAt->button(), Qt::LeftButton);
    CalendarPopup *calendar = asAt->calendar()->popup();
    ASSERT_TRUE(calendar);
    EXPECT_EQ(calendar->markedDay(), QDate(2025, 1, 15));
    // 1 January 2100 is the last day that can be picked; the next day and the last day of 1999 are
    // refused.
    EXPECT_FALSE(calendar->canPick(QDate(1999, 12, 31)));
    EXPECT_TRUE(calendar->canPick(QDate(2100, 1, 1)));
    EXPECT_FALSE(calendar->canPick(QDate(2100, 1, 2)));
    // The keys go to the button, which steers the open calendar: Right moves from the 15th to the
    // 16th and Return picks it.
    QTest::keyClick(asAt->button(), Qt::Key_Right);
    QTest::keyClick(asAt->button(), Qt::Key_Return);
    EXPECT_EQ(picked, (std::vector<QDate>{QDate(2025, 1, 16)}));
    // The test plays the page here, passing the picked day back through setDay, and the button
    // text follows.
    asAt->setDay(QDate(2025, 1, 16));
    EXPECT_EQ(asAt->button()->text(), "As at 16/01/2025");
}

} // namespace
} // namespace oz::accounting
