/*
 * Lays out the kit's form fields on one page and takes pictures of them, so their look can be seen
 * together in both palettes and at a phone's width. form() builds the page and hands back pointers
 * to the fields the tests drive. The wide test first brings the fields into their error states,
 * then opens the picker, the drop-down, the calendar and the suggestions in turn, with a snapshot
 * after each. Those steps share one window, so a list has to be closed before the next one opens.
 * The date and the day format are fixed by the fixture.
 */
#include "accounting/src/domain/account_search.h"
#include "accounting/src/ui/kit/ac_autocomplete_field.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_date_field.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_field.h"
#include "accounting/src/ui/kit/ac_field_button.h"
#include "accounting/src/ui/kit/ac_form_grid.h"
#include "accounting/src/ui/kit/ac_form_section.h"
#include "accounting/src/ui/kit/ac_money_field.h"
#include "accounting/src/ui/kit/ac_number_field.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_switch_row.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/domain/day_text.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"
#include "tests/app/accounting/ui/kit/kit_test_helpers.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/navigation/navigator.h>

#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using kit_test::account;

// Paints its own background, asking for the colour on each paint, so the page follows the palette
// in force.
class FormPage final : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), AcColors::slate50()); }
};

// Several codes share digits, which gives a search something to choose from: three codes begin
// with 1, and 4100 and 6100 contain it.
const std::vector<Account> kFormChart{account("1000", "Bank current", AccountSubtype::bank), account("1050", "Petty cash", AccountSubtype::cash),
                                  account("1200", "Trade debtors", AccountSubtype::receivable),
                                  account("4000", "Sales", AccountSubtype::revenue), account("4100", "Installation income", AccountSubtype::otherIncome),
                                  account("6100", "Rent", AccountSubtype::operatingExpense)};

// Every field of the kit on one page, as a document form lays them out.
struct Form {
    // The page is the parent of the fields once they are laid out. The pointers below are for
    // reaching them and do not own them; fields that no test drives are not kept here.
    QWidget *page = new FormPage;
    AcPickerField<Account> *account = nullptr;
    AcDropdown<int> *terms = nullptr;
    AcDateField *issued = nullptr;
    AcAutocompleteField<Account> *line = nullptr;
};

// Makes a new page on each call, because a page belongs to the window it is pushed to. The values
// are chosen to show different states side by side: filled, empty, with help, clearable, and wrong
// from the start.
Form form()
{
    Form made;
    auto *column = new QVBoxLayout(made.page);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(0);
    made.account = new AcPickerField<Account>({.label = "Deposit to", .value = kFormChart[0], .items = kFormChart, .labelOf = &accountLabel,
                                               .subtitleOf = [](const Account &a) { return QString(label(a.subtype)); },
                                               .onChanged = [](const std::optional<Account> &) {}, .hint = "Select…", .clearable = true});
    made.terms = new AcDropdown<int>({.label = "Payment terms", .value = 30,
                                      .items = {{0, "Due on receipt"}, {15, "15 days"}, {30, "30 days"}, {60, "60 days"}},
                                      .onChanged = [](const int &) {}, .help = "From the contact"});
    made.issued = new AcDateField({.label = "Issue date", .value = QDate(2025, 6, 18), .onChanged = [](std::optional<QDate>) {}});
    auto *expiry = new AcDateField({.label = "Expiry", .onChanged = [](std::optional<QDate>) {}, .clearable = true, .hint = "No expiry"});
    auto *due = new AcDateField({.label = "Due date", .value = QDate(2025, 7, 18), .onChanged = [](std::optional<QDate>) {}, .clearable = true});
    // Left empty on purpose, so its validator has something to report when the form is validated.
    auto *name = new AcTextField({.label = "Customer name", .hint = "Who is this for?",
                                  .validator = [](const QString &t) { return t.isEmpty() ? std::optional(QStringLiteral("Enter a name")) : std::nullopt; }});
    auto *reference = new AcTextField({.label = "Reference", .text = "PO-2291", .help = "Printed on the invoice"});
    auto *quantity = new AcNumberField({.label = "Discount", .text = "12.5", .hint = "0", .suffix = "%"});
    // The text ends in the letter o, not a zero. Typing would have dropped it, but text given at
    // construction stays, so validation finds something that is not a number.
    auto *days = new AcNumberField({.label = "Terms", .text = "3o", .hint = "0", .suffix = "days"});
    // Negative amounts are not allowed unless asked for, so this one fails validation as well.
    auto *amount = new AcMoneyField({.label = "Amount", .text = "-5"}, Money(QStringLiteral("AED"), 2));
    auto *price = new AcMoneyField({.label = "Unit price"}, Money(QStringLiteral("AED"), 2));
    // A bare button in a labelled frame, for a field that has no kit class of its own here.
    auto *report = new AcField("Account (report)", new AcFieldButton({.placeholder = "All accounts", .icon = AcIcon::unfold, .onTap = [] {}}));
    column->addWidget(new AcFormSection("Customer", new AcFormGrid({name, made.account, made.terms, reference}, 2),
                                        "Who the document is for and how they pay."));
    column->addWidget(new AcFormSection("Dates and amounts",
                                        new AcFormGrid({made.issued, due, expiry, quantity, days, amount, price, report}, 4)));
    auto *notes = new AcTextField({.label = "Notes", .text = "Installation on site.\nAccess from the loading bay.", .maxLines = 4});
    auto *switches = new QWidget;
    auto *switchColumn = new QVBoxLayout(switches);
    switchColumn->setContentsMargins(0, 0, 0, 0);
    switchColumn->addWidget(new AcSwitchRow("Prices include tax", "Line amounts are entered with tax.", true, [](bool) {}));
    switchColumn->addWidget(new AcSwitchRow("Send a copy to me", {}, false, [](bool) {}));
    // Ranking is passed in as functions: the field itself knows nothing of account codes or names,
    // and the account search supplies the scores.
    made.line = new AcAutocompleteField<Account>({.items = kFormChart, .labelOf = &accountLabel,
                                                  .subtitleOf = [](const Account &a) { return QString(label(a.subtype)); },
                                                  .searchScore = &accountSearchScore, .exactRank = &accountExactRank,
                                                  .onChanged = [](const std::optional<Account> &) {}, .onInvalidChanged = [](bool) {},
                                                  .hint = "Code or name"});
    auto *inlineTax = new AcDropdown<int>({.label = "Tax", .value = 5, .items = {{5, "VAT 5%"}, {0, "Zero rated"}}, .isInline = true});
    column->addWidget(new AcFormSection("Options", new AcFormGrid({notes, switches, new AcField("Line account", made.line),
                                                                   new AcField("Line tax", inlineTax)}, 2)));
    // Takes up the spare height, so the sections stay together at the top of a tall window.
    column->addStretch();
    return made;
}

class AcFormSnapshot : public testing::Test
{
protected:
    // The dates typed in the test are day first, such as 18/06/2025, so the format is set before
    // any date field is built.
    void SetUp() override { setCurrentDayFormat(DayFormat::dmy); }

    // A fixed time, on the same day as the form's issue date. As a fixture member it is in place
    // before a test body starts and outlasts the windows made there.
    tk::FakeClock clock{QDateTime(QDate(2025, 6, 18), QTime(9, 0))};
};

TEST_F(AcFormSnapshot, EveryFieldWithErrorsAndEachOpenListInBothPalettes)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const QString suffix = dark ? QStringLiteral("_dark") : QStringLiteral("_light");
        // Comes before the window and the form, so they are built under this palette. Locals are
        // destroyed in reverse order, so it also ends after the window.
        oz::test::PlatformLookScope look(dark);
        tk::NavigatorKey key;
        tk::Navigator window(key, [](const QString &, const std::any &) -> QWidget * { return nullptr; });
        Form shown = form();
        window.push(shown.page, QStringLiteral("form"));
        window.resize(1280, 720);
        window.show();
        window.activateWindow();
        // The steps below move the focus and send keys, which need an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QCoreApplication::processEvents();

        // Three fields fail: the empty name, the 3o and the -5. Their messages remain for the
        // first snapshot.
        EXPECT_FALSE(acValidateForm(shown.page));
        shown.issued->input()->setFocus();
        // February has no 31st, so commit() meets a text that is no real date.
        shown.issued->input()->setText(QStringLiteral("31/2/25"));
        shown.issued->commit();
        shown.line->input()->setFocus();
        // No account matches zz, and the focus then moves back to the date, so the line is left
        // holding text that stands for no account.
        QTest::keyClicks(shown.line->input(), QStringLiteral("zz"));
        shown.issued->input()->setFocus();
        oz::test::runUntilIdle();
        // The assertion asks only that the snapshot's result is not empty.
        EXPECT_FALSE(oz::test::snapshot(&window, "accounting/form_fields" + suffix).isEmpty());

        shown.account->openDialog();
        oz::test::runUntilIdle();
        EXPECT_FALSE(oz::test::snapshot(&window, "accounting/form_picker" + suffix).isEmpty());
        // The dialog has to be closed, and its closing finished, before the next list is opened
        // over the same page.
        QTest::keyClick(shown.account->dialog(), Qt::Key_Escape);
        oz::test::runUntilIdle();

        shown.terms->openMenu();
        oz::test::runUntilIdle();
        EXPECT_FALSE(oz::test::snapshot(&window, "accounting/form_dropdown" + suffix).isEmpty());
        shown.terms->openMenu();
        oz::test::runUntilIdle();

        // Puts a valid date back in place of 31/2/25, so the calendar opens on June 2025.
        shown.issued->setValue(QDate(2025, 6, 18));
        shown.issued->input()->setText(QStringLiteral("18/06/2025"));
        shown.issued->commit();
        shown.issued->openCalendar();
        oz::test::runUntilIdle();
        EXPECT_FALSE(oz::test::snapshot(&window, "accounting/form_calendar" + suffix).isEmpty());
        // The key goes to the date input and not to the calendar, as the input is where the user
        // types while it is open.
        QTest::keyClick(shown.issued->input(), Qt::Key_Escape);

        shown.line->input()->setFocus();
        // The field still holds zz. Selecting it lets the 1 replace it; otherwise the search would
        // be for zz1 and suggest nothing.
        shown.line->input()->selectAll();
        QTest::keyClicks(shown.line->input(), QStringLiteral("1"));
        oz::test::runUntilIdle();
        EXPECT_FALSE(oz::test::snapshot(&window, "accounting/form_suggestions" + suffix).isEmpty());
    }
}

TEST_F(AcFormSnapshot, TheFormOnAPhoneIsOneColumn)
{
    oz::test::PlatformLookScope look(false);
    tk::NavigatorKey key;
    tk::Navigator window(key, [](const QString &, const std::any &) -> QWidget * { return nullptr; });
    Form shown = form();
    window.push(shown.page, QStringLiteral("form"));
    // At 390 the page is below the 520 at which a form grid starts to use columns. The window is
    // tall to give the stacked fields room.
    window.resize(390, 1500);
    window.show();
    QCoreApplication::processEvents();
    AcFormGrid *grid = nullptr;
    // Keeps the first grid found and passes over the later ones. That is the Customer section's
    // grid, which would have two columns in a wide window.
    for (QWidget *part : shown.page->findChildren<QWidget *>())
        grid = grid ? grid : dynamic_cast<AcFormGrid *>(part);
    ASSERT_TRUE(grid);
    const std::vector<QWidget *> &fields = grid->fields();
    // In one column the first two fields are equally wide and the second stands below the first;
    // side by side they would share the same y.
    EXPECT_EQ(fields[0]->width(), fields[1]->width());
    EXPECT_GT(fields[1]->y(), fields[0]->y());
    EXPECT_FALSE(oz::test::snapshot(&window, "accounting/form_fields_390").isEmpty());
}

} // namespace
} // namespace oz::accounting
