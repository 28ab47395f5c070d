/*
 * Types into date fields, moves the focus and picks from the calendar, then checks the text, hint,
 * error and reported dates. Typed text stays a draft until Enter or loss of focus; then a readable
 * date is reported through onChanged, while an unreadable one stays in place with a message. The
 * day format is a setting shared by the fields, so the fixture sets it before and after each test.
 * Focus drives much of this, so the window has to be active before a test starts.
 */
#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/kit/ac_date_field.h"
#include "accounting/src/ui/kit/ac_day_format.h"
#include "accounting/src/ui/kit/ac_icon_buttons.h"
#include "components/form_kit/calendar_popup.h"
#include "tests/app/accounting/ui/kit/kit_test_helpers.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/navigation/navigator.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

// The calendar open above the field's window, or none.
CalendarPopup *shownCalendar(const AcDateField *field)
{
    // Searches the whole window, since the popup need not be a child of its field. The visibility
    // test skips calendars that were closed but still exist. Two fields in one window share the
    // result, so a second field's calendar can be told apart only once the first is closed.
    for (CalendarPopup *calendar : field->window()->findChildren<CalendarPopup *>())
        if (calendar->isVisible())
            return calendar;
    return nullptr;
}

// Date fields on an active window's page, the book writing days first, today 18 June 2025.
class AcDateFieldTest : public testing::Test
{
protected:
    // The format is set before a field exists to render a date with it. The extra line edit gives
    // leave() somewhere to send the focus. Waiting for activation is needed because Qt gives a
    // widget keyboard focus only in an active window.
    AcDateFieldTest()
    {
        setCurrentDayFormat(DayFormat::dmy);
        navigator.resize(1280, 720);
        navigator.push(page, QStringLiteral("page"));
        new QVBoxLayout(page);
        page->layout()->addWidget(elsewhere);
        navigator.show();
        navigator.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&navigator));
    }
    // Puts the day-first format back after a test that switched to ISO. Pending events then run
    // while the clock, the window and the report list still exist, as members are destroyed after
    // this body.
    ~AcDateFieldTest() override
    {
        setCurrentDayFormat(DayFormat::dmy);
        oz::test::runUntilIdle();
    }

    AcDateField *place(AcDateFieldParams params)
    {
        auto *field = new AcDateField(std::move(params));
        page->layout()->addWidget(field);
        field->show();
        // Lets the show and layout events run, so the test meets a field that is already laid out.
        QCoreApplication::processEvents();
        return field;
    }

    // Focus goes to the field, its text is replaced by `text`.
    static void retype(AcDateField *field, const QString &text)
    {
        // Focus comes first and the selection after it, so the first typed character replaces the
        // whole old text.
        field->input()->setFocus();
        field->input()->selectAll();
        // Typing an empty string would send no key at all, so the selected text is removed with
        // Delete instead.
        if (text.isEmpty())
            QTest::keyClick(field->input(), Qt::Key_Delete);
        else
            QTest::keyClicks(field->input(), text);
    }

    // Moving the focus to another widget is what makes the field take or refuse its text.
    void leave() { elsewhere->setFocus(); }

    // Declared first and so destroyed last, after the window and the fields that ask it for today.
    tk::FakeClock clock{QDateTime(QDate(2025, 6, 18), QTime(9, 0))};
    // Before the window: closing it takes the focus from a field, which may still report.
    std::vector<std::optional<QDate>> reported;
    tk::NavigatorKey key;
    tk::Navigator navigator{key, [](const QString &, const std::any &) -> QWidget * { return nullptr; }};
    QWidget *page = new QWidget;
    QLineEdit *elsewhere = new QLineEdit;
};

TEST_F(AcDateFieldTest, EnterReportsATypedDateOnceAndAgainNothing)
{
    AcDateField *field = place({.label = "Issue date", .onChanged = [this](std::optional<QDate> day) { reported.push_back(day); }});
    // Read day first with a two-digit year, this is 3 July 2025, and the field rewrites it in full
    // as 03/07/2025.
    retype(field, QStringLiteral("3/7/25"));
    QTest::keyClick(field->input(), Qt::Key_Return);
    EXPECT_EQ(reported, (std::vector<std::optional<QDate>>{QDate(2025, 7, 3)}));
    EXPECT_EQ(field->input()->text(), "03/07/2025");
    // Enter and leaving are both moments of reporting, but the date is still 3 July, so the count
    // stays at 1.
    QTest::keyClick(field->input(), Qt::Key_Return);
    leave();
    EXPECT_EQ(reported.size(), 1u) << "the same date is no change";
}

TEST_F(AcDateFieldTest, ATextThatIsNoDateKeepsItsTextAndTheReadersMessage)
{
    AcDateField *field = place({.label = "Due date", .value = QDate(2025, 1, 31),
                                .onChanged = [this](std::optional<QDate> day) { reported.push_back(day); }});
    // February has no 31st day, so the text has a date's form but no date. The message appears on
    // leaving, and both the old value and the typed text survive.
    retype(field, QStringLiteral("31/2/25"));
    leave();
    EXPECT_EQ(kit_test::shownError(field), QStringLiteral("Not a real date – use DD/MM/YYYY"));
    EXPECT_EQ(field->input()->text(), "31/2/25");
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(field->value(), QDate(2025, 1, 31)) << "the last good date stands";

    field->input()->setFocus();
    QTest::keyClick(field->input(), Qt::Key_Backspace);
    EXPECT_EQ(kit_test::shownError(field), std::nullopt) << "an edit clears the message at once";
}

TEST_F(AcDateFieldTest, EmptyingPutsTheDateBackUnlessTheFieldIsClearable)
{
    const QDate day(2025, 3, 9);
    // The two fields differ in clearable apart from their labels, and both report into the same
    // list, so an unwanted report from the first would show up in the second's check.
    AcDateField *fixed = place({.label = "Issue date", .value = day, .onChanged = [this](std::optional<QDate> d) { reported.push_back(d); }});
    AcDateField *optional = place({.label = "Expiry", .value = day, .onChanged = [this](std::optional<QDate> d) { reported.push_back(d); },
                                   .clearable = true});
    retype(fixed, {});
    leave();
    EXPECT_EQ(fixed->input()->text(), "09/03/2025");
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(optional->clearButton()->isVisible());
    EXPECT_FALSE(fixed->clearButton()->isVisible());
    retype(optional, {});
    leave();
    // An emptied clearable field reports nullopt, meaning no date, which differs from reporting
    // nothing.
    EXPECT_EQ(reported, (std::vector<std::optional<QDate>>{std::nullopt}));
    EXPECT_FALSE(optional->clearButton()->isVisible()) << "nothing left to clear";
}

TEST_F(AcDateFieldTest, TheOwnHintShowsOnlyWhileUnfocused)
{
    AcDateField *expiry = place({.label = "Expiry", .onChanged = [](std::optional<QDate>) {}, .clearable = true, .hint = "No expiry"});
    AcDateField *plain = place({.label = "Date", .onChanged = [](std::optional<QDate>) {}});
    EXPECT_EQ(kit_test::shownHint(expiry), "No expiry");
    EXPECT_EQ(kit_test::shownHint(plain), "DD/MM/YYYY") << "the default hint is never shown";
    expiry->input()->setFocus();
    EXPECT_EQ(kit_test::shownHint(expiry), "DD/MM/YYYY");
    leave();
    EXPECT_EQ(kit_test::shownHint(expiry), "No expiry");
}

TEST_F(AcDateFieldTest, ANewDayFormatRewritesIdleFieldsButNotOneInError)
{
    AcDateField *idle = place({.label = "Issue date", .value = QDate(2025, 7, 3), .onChanged = [](std::optional<QDate>) {}});
    AcDateField *failing = place({.label = "Due date", .value = QDate(2025, 7, 3), .onChanged = [](std::optional<QDate>) {}});
    // Leaving puts this field in error, and the assertion below confirms it before the format
    // changes; otherwise the last check would say nothing about fields in error.
    retype(failing, QStringLiteral("99/99"));
    leave();
    ASSERT_TRUE(kit_test::shownError(failing));
    // The setting changes first and the fields under the page are redrawn after it, so they pick
    // up the new format.
    setCurrentDayFormat(DayFormat::iso);
    redrawDayFormatted(page);
    oz::test::runUntilIdle();
    EXPECT_EQ(idle->input()->text(), "2025-07-03");
    EXPECT_EQ(kit_test::shownHint(idle), "YYYY-MM-DD");
    EXPECT_EQ(failing->input()->text(), "99/99");
}

TEST_F(AcDateFieldTest, AnOutsideValueReachesAnIdleFieldOnly)
{
    AcDateField *field = place({.label = "Date", .value = QDate(2025, 7, 3), .onChanged = [](std::optional<QDate>) {}});
    field->setValue(QDate(2025, 8, 1));
    EXPECT_EQ(field->input()->text(), "01/08/2025");
    // The field still has the focus and 5/8 has not been entered yet, so the outside value must
    // not overwrite it.
    retype(field, QStringLiteral("5/8"));
    field->setValue(QDate(2025, 9, 1));
    EXPECT_EQ(field->input()->text(), "5/8") << "the user's text while focused";
}

TEST_F(AcDateFieldTest, TheCalendarOpensOnTheValueWithinItsYearsAndAPickSetsTheDate)
{
    AcDateField *field = place({.label = "Date", .value = QDate(2025, 7, 3),
                                .onChanged = [this](std::optional<QDate> day) { reported.push_back(day); }});
    QTest::mouseClick(field->calendarButton(), Qt::LeftButton);
    CalendarPopup *calendar = shownCalendar(field);
    ASSERT_TRUE(calendar);
    // month() gives the first day of the month shown, so a value of 3 July reads as 1 July.
    EXPECT_EQ(calendar->month(), QDate(2025, 7, 1));
    EXPECT_FALSE(calendar->canPick(QDate(1999, 12, 31)));
    // Both limits can themselves be picked; the dates tested around them cannot.
    EXPECT_TRUE(calendar->canPick(AcDateField::kFirstDay));
    EXPECT_TRUE(calendar->canPick(AcDateField::kLastDay));
    EXPECT_FALSE(calendar->canPick(QDate(2100, 1, 2)));
    // With the calendar open, keys typed in the input steer it: Right moves from 3 to 4 July, and
    // Return picks that day, reports it and closes the popup.
    field->input()->setFocus();
    QTest::keyClick(field->input(), Qt::Key_Right);
    QTest::keyClick(field->input(), Qt::Key_Return);
    EXPECT_EQ(reported, (std::vector<std::optional<QDate>>{QDate(2025, 7, 4)}));
    EXPECT_EQ(shownCalendar(field), nullptr);

    // Without a value the calendar falls back to the fake clock's today, 18 June 2025, and so
    // opens on June.
    AcDateField *empty = place({.label = "Other", .onChanged = [](std::optional<QDate>) {}});
    QTest::mouseClick(empty->calendarButton(), Qt::LeftButton);
    ASSERT_TRUE(shownCalendar(empty));
    EXPECT_EQ(shownCalendar(empty)->month(), QDate(2025, 6, 1)) << "today's month, by the books' clock";
}

} // namespace
} // namespace oz::accounting
