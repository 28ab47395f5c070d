/*
 * Drives a date field in a real window with clicks and key strokes and checks what it reports,
 * what it shows and where its calendar opens. build() must come first in a test, since it creates
 * the field and hooks the fixture's recorders into its callbacks. The field keeps the day it was
 * given until setValue() brings another, so a report in changes and the text on display can
 * differ, and several tests check just that. Two table-driven fixtures add cases for the
 * calendar's direction and for typed dates.
 */
#include "components/form_kit/calendar_popup.h"
#include "components/form_kit/date_field.h"
#include "components/form_kit/icon_button.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// A window holding one date field whose calls the test records; the caller's side passes a
// picked day back as a real form would not: only when the test says so.
class DateFieldTest : public testing::Test
{
protected:
    void build(DateFieldParams params, int windowHeight = 700, int fieldTop = 40)
    {
        // Set before params is moved into the field, and replacing callbacks a test may have put
        // there.
        params.onChanged = [this](std::optional<QDate> day) { changes.push_back(day); };
        params.onClear = [this] { ++clears; };
        window.resize(600, windowHeight);
        field = new DateField(std::move(params), {}, &window);
        field->setGeometry(300, fieldTop, 260, DateField::kHeight);
        window.show();
        // A failed ASSERT leaves build(), not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The button goes by one of two object names, depending on whether the field has a day. Look
    // it up again after the day changes instead of keeping the pointer.
    [[nodiscard]] RoleButton *actionButton() const
    {
        return field->findChild<RoleButton *>(field->value() ? QStringLiteral("clearDate") : QStringLiteral("fieldAction"));
    }

    void clickDisplay() const
    {
        QTest::mouseClick(field->findChild<QWidget *>(QStringLiteral("dateDisplay")), Qt::LeftButton, {}, QPoint(20, 10));
    }

    // Needs an open calendar, so a test opens it first; the day cells go by names such as day20.
    void clickDay(int day) const
    {
        ASSERT_TRUE(field->calendar());
        auto *cell = field->calendar()->findChild<QAbstractButton *>(QStringLiteral("day%1").arg(day));
        ASSERT_TRUE(cell);
        QTest::mouseClick(cell, Qt::LeftButton);
    }

    // A fixed today, so the calendar opens on a known month without a day.
    tk::FakeClock clock{QDateTime(QDate(2025, 3, 12), QTime(9, 0))};
    // Before the window, so they outlive the field that reports into them.
    std::vector<std::optional<QDate>> changes;
    int clears = 0;
    QWidget window;
    DateField *field = nullptr;
};

TEST_F(DateFieldTest, ShowsTheDefaultHintOrThePlaceholderWithoutADay)
{
    build({});
    EXPECT_EQ(field->displayText(), "Tap to pick a date…");
    DateField other({.placeholder = QStringLiteral("No date")}, {});
    EXPECT_EQ(other.displayText(), "No date");
    DateField withDay({.value = QDate(2025, 1, 5), .placeholder = QStringLiteral("No date")}, {});
    EXPECT_EQ(withDay.displayText(), "Jan 5, 2025");
}

TEST_F(DateFieldTest, ClearReportsOnlyTheClearAndKeepsTheDayUntilTheCallerPassesOne)
{
    build({.value = QDate(2025, 1, 5)});
    ASSERT_TRUE(actionButton());
    EXPECT_EQ(actionButton()->kitIcon(), KitIcon(FormIcon::Close));
    QTest::mouseClick(actionButton(), Qt::LeftButton);
    EXPECT_EQ(clears, 1);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(field->displayText(), "Jan 5, 2025");
    field->setValue(std::nullopt);
    EXPECT_EQ(field->displayText(), "Tap to pick a date…");
    ASSERT_TRUE(actionButton());
    EXPECT_EQ(actionButton()->kitIcon(), KitIcon(FormIcon::Calendar));
}

TEST_F(DateFieldTest, PickingADayReportsItOnceAndCloses)
{
    build({.value = QDate(2025, 3, 15)});
    clickDisplay();
    ASSERT_TRUE(field->isCalendarOpen());
    EXPECT_EQ(field->calendar()->month(), QDate(2025, 3, 1));
    clickDay(20);
    EXPECT_EQ(changes, (std::vector<std::optional<QDate>>{QDate(2025, 3, 20)}));
    EXPECT_FALSE(field->isCalendarOpen());
    EXPECT_EQ(field->displayText(), "Mar 15, 2025") << "the caller has not passed the picked day back";

    // The day already selected is still reported.
    clickDisplay();
    clickDay(15);
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes.back(), QDate(2025, 3, 15));
}

TEST_F(DateFieldTest, WithoutADayTheButtonTogglesTheCalendarAndTheDisplayAlwaysOpensIt)
{
    build({});
    QTest::mouseClick(actionButton(), Qt::LeftButton);
    ASSERT_TRUE(field->isCalendarOpen());
    EXPECT_EQ(field->calendar()->month(), QDate(2025, 3, 1)) << "today's month";
    EXPECT_EQ(actionButton()->kitIcon(), KitIcon(FormIcon::ChevronUp));
    QTest::mouseClick(actionButton(), Qt::LeftButton);
    EXPECT_FALSE(field->isCalendarOpen());

    clickDisplay();
    EXPECT_TRUE(field->isCalendarOpen());
    // A second click on the display: a toggle would close the calendar here, but the display
    // leaves it open.
    clickDisplay();
    EXPECT_TRUE(field->isCalendarOpen());
}

TEST_F(DateFieldTest, APressOutsideClosesTheCalendarAndStillReachesItsTarget)
{
    build({});
    auto *other = new QPushButton(QStringLiteral("Other"), &window);
    other->setGeometry(20, 600, 100, 30);
    // A child created after its window is on screen stays hidden until it is shown.
    other->show();
    int otherClicks = 0;
    QObject::connect(other, &QPushButton::clicked, [&otherClicks] { ++otherClicks; });
    clickDisplay();
    ASSERT_TRUE(field->isCalendarOpen());
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_FALSE(field->isCalendarOpen());
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(DateFieldTest, TheCalendarFollowsItsFieldWhenAViewAroundItMoves)
{
    build({});
    auto *panel = new QWidget(&window);
    panel->setGeometry(0, 0, 600, 300);
    // setParent() hides the field and moves it to the panel's origin, which is why its place is
    // set again and show() called below.
    field->setParent(panel);
    field->setGeometry(300, 40, 260, DateField::kHeight);
    panel->show();
    field->show();
    clickDisplay();
    ASSERT_TRUE(field->calendar());
    const QPoint before = field->calendar()->pos();
    // The field's place within the panel stays the same; the calendar has to notice that an
    // ancestor moved.
    panel->move(0, 25);
    EXPECT_EQ(field->calendar()->pos(), before + QPoint(0, 25));
}

TEST_F(DateFieldTest, MonthArrowsCarryTheYear)
{
    build({.value = QDate(2025, 1, 10)});
    clickDisplay();
    CalendarPopup *popup = field->calendar();
    QTest::mouseClick(popup->findChild<QAbstractButton *>(QStringLiteral("previousMonth")), Qt::LeftButton);
    EXPECT_EQ(popup->month(), QDate(2024, 12, 1));
    EXPECT_EQ(popup->findChild<QLabel *>(QStringLiteral("monthTitle"))->text(), "December 2024");
    QTest::mouseClick(popup->findChild<QAbstractButton *>(QStringLiteral("nextMonth")), Qt::LeftButton);
    QTest::mouseClick(popup->findChild<QAbstractButton *>(QStringLiteral("nextMonth")), Qt::LeftButton);
    EXPECT_EQ(popup->month(), QDate(2025, 2, 1));
    // February 2025: 5 blanks, 28 days, 2 blanks.
    EXPECT_EQ(popup->findChildren<QWidget *>(QStringLiteral("blank")).size(), 7);
}

struct DirectionCase {
    const char *name;
    int roomBelow;
    bool upward;
};

// WithParamInterface adds just the parameter, because DateFieldTest already brings testing::Test
// in.
class PopupDirection : public DateFieldTest, public testing::WithParamInterface<DirectionCase> {};

TEST_P(PopupDirection, OpensUpwardWhenLessThan338AreFreeBelow)
{
    const int top = 400;
    // The window is made exactly tall enough to leave roomBelow under the field. The table sits on
    // the limit: 337 opens upward and 338 still opens downward.
    build({}, top + DateField::kHeight + GetParam().roomBelow, top);
    clickDisplay();
    ASSERT_TRUE(field->calendar());
    EXPECT_EQ(field->calendar()->opensUpward(), GetParam().upward);
    // panelRect() is in the popup's own coordinates, so it is mapped to the window, where the
    // field's geometry is given too.
    const QRect panel(field->calendar()->mapTo(&window, field->calendar()->panelRect().topLeft()),
                      field->calendar()->panelRect().size());
    const QRect anchor = field->geometry();
    EXPECT_EQ(panel.right(), anchor.right());
    // QRect::bottom() is the last row inside the rectangle, one less than top plus height, so the
    // 1 makes the free rows between panel and field exactly kGap. Upward, with the field at 400,
    // the panel ends at row 399 - kGap.
    if (GetParam().upward)
        EXPECT_EQ(panel.bottom(), anchor.top() - 1 - CalendarPopup::kGap);
    else
        EXPECT_EQ(panel.top(), anchor.bottom() + 1 + CalendarPopup::kGap);
}

INSTANTIATE_TEST_SUITE_P(DateField, PopupDirection,
                         testing::Values(DirectionCase{"room_337", 337, true}, DirectionCase{"room_338", 338, false},
                                         DirectionCase{"room_600", 600, false}, DirectionCase{"room_0", 0, true}),
                         [](const auto &info) { return std::string(info.param.name); });

struct CommitCase {
    const char *name;
    QString typed;
    // Empty when nothing may be reported; a list holding nullopt means one report of no date.
    std::vector<std::optional<QDate>> reported;
    QString textAfter; // what the input holds once typed entry ended
};

class TypedEntry : public DateFieldTest, public testing::WithParamInterface<CommitCase> {};

TEST_P(TypedEntry, EnterCommitsParsedTextAndRestoresTheDayOtherwise)
{
    build({.value = QDate(2024, 6, 1)});
    field->setFocus();
    field->startTypedEntry();
    ASSERT_TRUE(field->isTyping());
    EXPECT_EQ(field->typedInput()->text(), "Jun 1, 2024");
    // Starts from an empty input, so the typed keys are all it holds; in the last case, with no
    // keys, Return commits the empty text.
    field->typedInput()->clear();
    QTest::keyClicks(field->typedInput(), GetParam().typed);
    QTest::keyClick(field->typedInput(), Qt::Key_Return);
    EXPECT_FALSE(field->isTyping());
    EXPECT_EQ(changes, GetParam().reported);
    // Accepted text stays as typed, since no new day is passed back: "Feb 30, 2025" reports 2
    // March and still reads "Feb 30, 2025". Refused text gives way to the field's day, "Jun 1,
    // 2024".
    EXPECT_EQ(field->typedInput()->text(), GetParam().textAfter);
}

INSTANTIATE_TEST_SUITE_P(
    DateField, TypedEntry,
    testing::Values(CommitCase{"blanks_around", " Jan 5 2025 ", {QDate(2025, 1, 5)}, " Jan 5 2025 "},
                    CommitCase{"capitals", "JAN 05, 2025", {QDate(2025, 1, 5)}, "JAN 05, 2025"},
                    CommitCase{"full_month_name_restores_the_old_text", "January 5, 2025", {}, "Jun 1, 2024"},
                    CommitCase{"numeric", "2/3/2025", {QDate(2025, 2, 3)}, "2/3/2025"},
                    CommitCase{"rolled_over", "Feb 30, 2025", {QDate(2025, 3, 2)}, "Feb 30, 2025"},
                    CommitCase{"empty_reports_no_date", "", {std::nullopt}, ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DateFieldTest, TypedEntryCommitsOnTheCheckButtonAndOnLosingFocus)
{
    build({});
    auto *other = new QLineEdit(&window);
    other->setGeometry(20, 600, 100, 30);
    other->show();
    field->startTypedEntry();
    QTest::keyClicks(field->typedInput(), "Mar 3 2025");
    QTest::mouseClick(field->findChild<QAbstractButton *>(QStringLiteral("commitTyped")), Qt::LeftButton);
    EXPECT_EQ(changes, (std::vector<std::optional<QDate>>{QDate(2025, 3, 3)}));

    field->startTypedEntry();
    field->typedInput()->setText(QStringLiteral("4/4/2025"));
    // Focus leaves the typed input, which commits it right away; no wait is needed before the
    // checks.
    other->setFocus();
    EXPECT_FALSE(field->isTyping());
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes.back(), QDate(2025, 4, 4));
}

TEST_F(DateFieldTest, OpeningTheCalendarDropsTheTypedText)
{
    build({.value = QDate(2024, 6, 1)});
    field->startTypedEntry();
    field->typedInput()->setText(QStringLiteral("Jan 5 2025"));
    // This way out of typed entry must not count as losing focus, which would commit 5 January
    // 2025.
    QTest::mouseClick(field->findChild<QAbstractButton *>(QStringLiteral("typingCalendar")), Qt::LeftButton);
    EXPECT_TRUE(field->isCalendarOpen());
    EXPECT_FALSE(field->isTyping());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(field->typedInput()->text(), "Jun 1, 2024");
}

TEST_F(DateFieldTest, ANewValueRewritesTheTypedText)
{
    build({.value = QDate(2024, 6, 1)});
    field->setValue(QDate(2025, 2, 9));
    // The input follows the day even while typed entry is off, so it already holds the right text
    // when typing starts.
    EXPECT_EQ(field->typedInput()->text(), "Feb 9, 2025");
    field->setValue(std::nullopt);
    EXPECT_EQ(field->typedInput()->text(), "");
}

TEST_F(DateFieldTest, KeyboardOpensWalksPicksAndEscapes)
{
    build({.value = QDate(2025, 3, 30)});
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Space);
    ASSERT_TRUE(field->isCalendarOpen());
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(field->isCalendarOpen());
    EXPECT_TRUE(changes.empty());

    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(field->isCalendarOpen());
    // 30 March plus two days is 1 April, and Down adds a week to reach 8 April. The walk starts
    // from the field's day again after the calendar was closed by Escape.
    QTest::keyClick(field, Qt::Key_Right);
    QTest::keyClick(field, Qt::Key_Right);
    EXPECT_EQ(field->calendar()->month(), QDate(2025, 4, 1)) << "walking past the month's end shows the next";
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(changes, (std::vector<std::optional<QDate>>{QDate(2025, 4, 8)}));
    EXPECT_FALSE(field->isCalendarOpen());
}

TEST_F(DateFieldTest, TypingACharacterStartsTypedEntryAndEscapeAbandonsIt)
{
    build({.value = QDate(2024, 6, 1)});
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F2);
    ASSERT_TRUE(field->isTyping());
    QTest::keyClick(field->typedInput(), Qt::Key_Escape);
    EXPECT_FALSE(field->isTyping());
    EXPECT_TRUE(field->hasFocus());

    // All eight characters are sent to the field itself: the first starts typed entry, and the
    // rest must arrive in the input too. The old day's text is gone from it.
    QTest::keyClicks(field, "3/9/2025");
    ASSERT_TRUE(field->isTyping());
    EXPECT_EQ(field->typedInput()->text(), "3/9/2025");
    QTest::keyClick(field->typedInput(), Qt::Key_Enter);
    EXPECT_EQ(changes, (std::vector<std::optional<QDate>>{QDate(2025, 3, 9)}));
}

TEST_F(DateFieldTest, GoingAwayRemovesAnOpenCalendar)
{
    build({});
    clickDisplay();
    QPointer<CalendarPopup> popup = field->calendar();
    ASSERT_TRUE(popup);
    delete field;
    field = nullptr;
    // QPointer turns null once the popup is destroyed. The wait leaves room for a deletion that
    // happens later in the event loop; the ASSERT fails if it does not come.
    ASSERT_TRUE(oz::test::waitUntil([&popup] { return popup.isNull(); }, 1000));
}

} // namespace
} // namespace oz::test
