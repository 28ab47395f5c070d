/*
 * Takes pictures of a report's period menu, range picker and person card in the light and dark
 * palettes, and checks that the picker stays inside a phone's window. Each round builds a fresh
 * page on a navigator and drives it with clicks, typed dates and synthetic hover events. A picture
 * of a popover is taken after its entrance effect has ended, since an earlier one would catch it
 * half-way. A fake clock lets the card's opening delay pass without waiting.
 */
#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/kit/ac_as_of_picker.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_date_range_picker.h"
#include "accounting/src/ui/kit/ac_menu_button.h"
#include "accounting/src/ui/kit/ac_month_grid.h"
#include "accounting/src/ui/kit/ac_period_picker.h"
#include "accounting/src/ui/kit/ac_person_avatar.h"
#include "accounting/src/ui/kit/ac_person_card.h"
#include "accounting/src/ui/kit/ac_person_card_hover.h"
#include "tests/app/accounting/ui/shown_person_card.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/navigation/navigator.h>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

// Paints its own background and asks for the colour at each paint instead of keeping it, so no
// colour from an earlier palette is stored here.
class PeriodsPage final : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), AcColors::slate50()); }
};

// A report's top row: the period and as-at buttons, and the people who touched it.
struct PeriodsRow {
    // Made with the struct and without a parent; the navigator takes it when the test pushes it.
    // Copies of the struct point to the same page.
    QWidget *page = new PeriodsPage;
    AcPeriodPicker *period = nullptr;
    AcPersonAvatar *author = nullptr;
};

// `withPeople` false: the period button alone, as a phone's narrow header has it.
PeriodsRow periodsRow(bool withPeople = true)
{
    PeriodsRow made;
    auto *column = new QVBoxLayout(made.page);
    column->setContentsMargins(24, 24, 24, 24);
    auto *row = new QHBoxLayout;
    made.period = new AcPeriodPicker({.span = DateSpan(QDate(2025, 1, 1), QDate(2025, 3, 31)), .onChanged = [](const DateSpan &) {}});
    row->addWidget(made.period);
    if (!withPeople) {
        row->addStretch();
        column->addLayout(row);
        column->addStretch();
        // The author stays null on this path, so a caller that passes false must not touch it.
        return made;
    }
    row->addWidget(new AcAsOfPicker({.day = QDate(2025, 1, 15), .onChanged = [](QDate) {}}));
    row->addSpacing(16);
    made.author = new AcPersonAvatar(QString::fromUtf8("😀 Zed Okafor"));
    row->addWidget(made.author);
    row->addWidget(new AcPersonAvatar(QStringLiteral("Ada Lovelace")));
    // An empty name is among the avatars, so the pictures also cover a person with nothing to take
    // initials from.
    row->addWidget(new AcPersonAvatar(QStringLiteral("")));
    row->addStretch();
    column->addLayout(row);
    column->addStretch();
    return made;
}

// Delivers a move with no button held straight to the widget, so hovering is tested without moving
// the real pointer.
void moveOver(QWidget *widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// The entrance effect leaves the widget once it has played.
bool entered(QWidget *popover)
{
    // A missing effect counts as finished, so a popover that has none passes at once. If the
    // effect is still there after three seconds the result is false.
    return oz::test::waitUntil([popover] { return !popover->graphicsEffect(); }, 3000);
}

using test::shownCard;

class AcPeriodsSnapshot : public testing::Test
{
protected:
    // The format is a setting outside the fixture, so it is set before each test; the date typed
    // below depends on it.
    void SetUp() override { setCurrentDayFormat(DayFormat::dmy); }

    tk::FakeClock clock{QDateTime(QDate(2025, 1, 15), QTime(9, 0))};
};

TEST_F(AcPeriodsSnapshot, TheMenuThePickerWithItsBandAndAnErrorAndACardInBothPalettes)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const QString suffix = dark ? QStringLiteral("_dark") : QStringLiteral("_light");
        // Declared before the window and so destroyed after it: the palette stays in force for the
        // whole life of the widgets.
        oz::test::PlatformLookScope look(dark);
        tk::NavigatorKey key;
        tk::Navigator window(key, [](const QString &, const std::any &) -> QWidget * { return nullptr; });
        PeriodsRow shown = periodsRow();
        window.push(shown.page, QStringLiteral("report"));
        window.resize(1280, 720);
        window.show();
        window.activateWindow();
        // Focus and key input need an active window, so the test stops here if the system does not
        // grant it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        oz::test::runUntilIdle();

        QTest::mouseClick(shown.period->button()->trigger(), Qt::LeftButton);
        oz::test::runUntilIdle();
        EXPECT_FALSE(oz::test::snapshot(&window, "accounting/period_menu" + suffix).isEmpty());
        // A second click on the same trigger puts the menu away, so that it does not cover the
        // picker in the next picture.
        QTest::mouseClick(shown.period->button()->trigger(), Qt::LeftButton);

        AcRangePicker *panel = AcRangePicker::open(shown.period->button(), shown.period->span());
        AcMonthGrid *grid = panel->grid();
        // The click picks 10 March as one end, and the pointer then rests on 20 March, so the band
        // between them is drawn without a second click.
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->dayRect(QDate(2025, 3, 10)).center());
        moveOver(grid, grid->dayRect(QDate(2025, 3, 20)).center());
        EXPECT_TRUE(entered(panel));
        EXPECT_FALSE(oz::test::snapshot(&window, "accounting/range_picker_band" + suffix).isEmpty());

        QLineEdit *to = panel->input(AcRangeChoice::Field::to);
        to->setFocus();
        // With the day first this is 2 March, which lies before the 10 March picked above; Return
        // submits it and brings up the error for the picture.
        QTest::keyClicks(to, QStringLiteral("2/3/2025"));
        QTest::keyClick(to, Qt::Key_Return);
        oz::test::runUntilIdle();
        EXPECT_FALSE(oz::test::snapshot(&window, "accounting/range_picker_error" + suffix).isEmpty());
        panel->cancel();
        oz::test::runUntilIdle();

        // The key repeats the avatar's name exactly, emoji included, so that the member can be
        // found by it.
        shown.author->setMembers(tk::AsyncValue<QHash<QString, Member>>::data(
            {{QString::fromUtf8("😀 Zed Okafor"), Member{.id = "m-1", .name = QString::fromUtf8("😀 Zed Okafor"), .role = "admin",
                                                          .email = "zed@acme-signs.test", .color = "#0e8a8a"}}}));
        QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), shown.author->mapToGlobal(QPointF(4, 4)));
        QCoreApplication::sendEvent(shown.author, &enter);
        // Advanced after the enter event, since the delay starts with the hover; moving the clock
        // first would leave the card closed.
        clock.advance(AcPersonCardHover::kOpenDelay);
        oz::test::runUntilIdle();
        ASSERT_TRUE(shownCard(window));
        EXPECT_TRUE(entered(shownCard(window)));
        EXPECT_FALSE(oz::test::snapshot(&window, "accounting/avatar_card" + suffix).isEmpty());
    }
}

TEST_F(AcPeriodsSnapshot, ThePickerOnAPhoneKeepsInsideTheWindow)
{
    oz::test::PlatformLookScope look(false);
    tk::NavigatorKey key;
    tk::Navigator window(key, [](const QString &, const std::any &) -> QWidget * { return nullptr; });
    // Without the people the row is narrow enough for a phone; a wider row could force the window
    // past 390 and spoil the check.
    PeriodsRow shown = periodsRow(false);
    window.push(shown.page, QStringLiteral("report"));
    window.resize(390, 844);
    window.show();
    oz::test::runUntilIdle();
    AcRangePicker *panel = AcRangePicker::open(shown.period->button(), shown.period->span());
    EXPECT_TRUE(entered(panel));
    // The panel's rectangle is in the panel's own coordinates, so its corner is mapped to the
    // window before the margins are compared.
    const QRect card(panel->mapTo(&window, panel->panelRect().topLeft()), panel->panelRect().size());
    EXPECT_GE(card.left(), 12);
    // Makes sure the window was not stretched by its contents, as the limit of 390 - 12 = 378
    // below relies on that width.
    EXPECT_EQ(window.width(), 390);
    EXPECT_LE(card.right(), 390 - 12);
    EXPECT_FALSE(oz::test::snapshot(&window, "accounting/range_picker_390").isEmpty());
    panel->cancel();
}

} // namespace
} // namespace oz::accounting
