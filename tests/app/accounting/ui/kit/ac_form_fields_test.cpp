/*
 * Drives the kit's form fields the way a user would, with clicks and key presses, and compares
 * what they show with what they report. The grid test stands alone; the others share a fixture
 * that keeps a navigator with one page in an active window and places fields on it. A recurring
 * contract is that a field reports a choice through its callback while the screen decides the
 * value, so tests collect the reports in a local list and call setValue themselves. Menus and
 * dialogs open over the page, so tests let pending work run before looking at them.
 */
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_field.h"
#include "accounting/src/ui/kit/ac_field_button.h"
#include "accounting/src/ui/kit/ac_form_grid.h"
#include "accounting/src/ui/kit/ac_icon_buttons.h"
#include "accounting/src/ui/kit/ac_input_box.h"
#include "accounting/src/ui/kit/ac_menu.h"
#include "accounting/src/ui/kit/ac_money_field.h"
#include "accounting/src/ui/kit/ac_number_field.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_switch_row.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/domain/parse_number.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/wait_for.h"
#include "tests/app/accounting/ui/kit/kit_test_helpers.h"

#include <toolkit/navigation/modal_barrier.h>
#include <toolkit/navigation/navigator.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

namespace oz::accounting {
namespace {

using kit_test::click;

// A blank widget of known height, so the row positions in the grid can be worked out by hand. Its
// width is left to the grid.
QWidget *fixedField(int height = 40)
{
    auto *field = new QWidget;
    field->setFixedHeight(height);
    return field;
}

TEST(AcFormGrid, OneFieldARowBelow520AndColumnsFromThere)
{
    struct Case {
        int width;
        int fieldWidth;
        bool sideBySide;
    };
    // Two columns share what the gap of 14 leaves: (520 - 14) / 2 = 253 and (1000 - 14) / 2 = 493.
    // At 519 the grid is still a single column, so a field takes the full width.
    for (const Case &each : {Case{519, 519, false}, Case{520, 253, true}, Case{1000, 493, true}, Case{390, 390, false}}) {
        SCOPED_TRACE(each.width);
        AcFormGrid grid({fixedField(), fixedField(), fixedField(30)}, 2, 14);
        // The height depends on the width, since a narrow grid stacks its fields, so it is asked
        // for at the same width.
        grid.resize(each.width, grid.heightForWidth(each.width));
        grid.show();
        const std::vector<QWidget *> &fields = grid.fields();
        EXPECT_EQ(fields[0]->width(), each.fieldWidth);
        EXPECT_EQ(fields[1]->y() == fields[0]->y(), each.sideBySide);
        if (each.sideBySide) {
            EXPECT_EQ(fields[1]->x(), each.fieldWidth + 14);
            // Two fields fill the first row, so the third starts the second row at 54. With its
            // own height of 30 the grid ends at 84.
            EXPECT_EQ(fields[2]->y(), 40 + 14) << "the next row, below the tallest field";
            EXPECT_EQ(grid.heightForWidth(each.width), 40 + 14 + 30);
        } else {
            // Stacked, the third field comes after two fields and two gaps, at 108.
            EXPECT_EQ(fields[2]->y(), 2 * (40 + 14));
        }
    }
}

// The fields on a navigator's page, as on an accounting page: menus and dialogs float in its overlay.
class AcFormFieldsTest : public testing::Test
{
protected:
    AcFormFieldsTest()
    {
        navigator.resize(1280, 720);
        navigator.push(page, QStringLiteral("page"));
        // The page needs a layout before place() can add anything to it.
        new QVBoxLayout(page);
        navigator.show();
        navigator.activateWindow();
        // Focus and typed keys need an active window, so the fixture waits for that before a test
        // body starts.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&navigator));
    }
    // The destructor body runs before the members are destroyed, so pending work still finds the
    // navigator in place.
    ~AcFormFieldsTest() override { oz::test::runUntilIdle(); }

    // Adds the field to the page, which becomes its parent, and lets the layout run. The page is
    // already on screen, so the field has to be shown by hand, and without the processed events
    // its size would not be settled yet.
    template<class W>
    W *place(W *widget)
    {
        page->layout()->addWidget(widget);
        widget->show();
        QCoreApplication::processEvents();
        return widget;
    }

    // Sends real key events, so the text passes the field's input filter and counts as the user's
    // edit, unlike setText().
    static void type(QWidget *editor, const QString &text)
    {
        editor->setFocus();
        QTest::keyClicks(editor, text);
    }

    // Clicks the picker and gives its dialog time to open. The result is null if none opened, so
    // callers assert on it before use. A dialog that has closed must be fetched again through
    // here.
    [[nodiscard]] AcPickerDialog *openPicker(AcPickerFieldBase *picker)
    {
        click(picker->button());
        oz::test::runUntilIdle();
        return picker->dialog();
    }

    // Declared before the navigator because the navigator's initializer uses it, and members are
    // initialized in the order they are declared.
    tk::NavigatorKey key;
    // The route builder returns null for any name: the fixture pushes a finished widget and needs
    // no named routes.
    tk::Navigator navigator{key, [](const QString &, const std::any &) -> QWidget * { return nullptr; }};
    QWidget *page = new QWidget;
};

TEST_F(AcFormFieldsTest, TheNumberFieldDropsLettersAndReadsCommasAway)
{
    auto *field = place(new AcNumberField({.label = "Quantity", .hint = "0", .suffix = "days"}));
    auto *input = qobject_cast<QLineEdit *>(field->editor());
    ASSERT_TRUE(input);
    // Just the a and the b are dropped. Comma, point and minus pass wherever they stand, so
    // whether the text is a number is left to validate().
    type(input, QStringLiteral("1,2a3b.5-"));
    EXPECT_EQ(input->text(), "1,23.5-") << "the letters never arrive";
    input->clear();
    input->insert(QStringLiteral("x1,2,3"));
    EXPECT_EQ(input->text(), "1,2,3") << "nor when pasted";
    EXPECT_TRUE(field->validate());
    // The commas are removed before reading, without checking that they group thousands, so 1,2,3
    // is 123.
    EXPECT_EQ(parseNumber(field->text()), 123.0);
    EXPECT_EQ(field->box()->hint(), "0");
    EXPECT_TRUE(field->findChild<QLabel *>("acNumberSuffix"));

    // These characters are all allowed while typing, so the filter cannot catch this text and
    // validation has to.
    field->setText(QStringLiteral("1-2"));
    EXPECT_FALSE(field->validate());
    EXPECT_EQ(kit_test::shownError(field), QStringLiteral("Not a number"));
    EXPECT_EQ(field->text(), "1-2") << "the typed text stays";
    // Passing validation also takes away the message left by the previous failure.
    field->setText(QStringLiteral("  "));
    EXPECT_TRUE(field->validate()) << "a blank field passes";
    EXPECT_EQ(kit_test::shownError(field), std::nullopt);
}

TEST_F(AcFormFieldsTest, TheMoneyFieldChecksAmountsInTheBooksCurrency)
{
    // Collects the texts passed to onChanged, to show which changes count as edits.
    QStringList edits;
    auto *field = place(new AcMoneyField({.label = "Amount", .onChanged = [&](const QString &text) { edits.append(text); }},
                                         Money(QStringLiteral("AED"), 2)));
    EXPECT_EQ(oz::test::shownLabel(field->box(), "acInputPrefix"), "AED ");
    EXPECT_EQ(field->box()->hint(), "0.00");
    struct Case {
        const char *text;
        std::optional<QString> error;
    };
    // A row without an error must pass validation. The order matters: the last row's text,
    // 1,250.5, stays in the field and the checks after the loop build on it.
    for (const Case &each : {Case{"", std::nullopt}, Case{"-5", QStringLiteral("Must not be negative")},
                             Case{"1.2.3", QStringLiteral("Not a valid amount")}, Case{"1,250.5", std::nullopt}}) {
        SCOPED_TRACE(each.text);
        field->setText(QString::fromUtf8(each.text));
        EXPECT_EQ(field->validate(), !each.error.has_value());
        EXPECT_EQ(kit_test::shownError(field), each.error);
    }
    // A currency with three decimals changes the prefix and the hint but does not rewrite the
    // amount as 1,250.500.
    field->setMoney(Money(QStringLiteral("SAR"), 3));
    EXPECT_EQ(oz::test::shownLabel(field->box(), "acInputPrefix"), "SAR ");
    EXPECT_EQ(field->box()->hint(), "0.000");
    EXPECT_EQ(field->text(), "1,250.5") << "the amount typed stays";
    // By now setText() has run four times and setMoney() once, and neither has reached onChanged.
    EXPECT_TRUE(edits.isEmpty()) << "only the user's edits are reported";
    // The key lands at the end of the text that is there, so the single report holds the whole new
    // text and not just the 7.
    type(field->editor(), QStringLiteral("7"));
    EXPECT_EQ(edits, QStringList{"1,250.57"});

    // The same -5 that was refused above passes once negatives are allowed, and hiding the
    // currency leaves the prefix empty.
    auto *refund = place(new AcMoneyField({.allowNegative = true, .showCurrency = false}, Money(QStringLiteral("AED"), 2)));
    refund->setText(QStringLiteral("-5"));
    EXPECT_TRUE(refund->validate());
    EXPECT_EQ(oz::test::shownLabel(refund->box(), "acInputPrefix"), "");
}

TEST_F(AcFormFieldsTest, TheTextFieldShowsItsValidatorsMessageOnlyWhenValidated)
{
    // The validator returns a message for a bad value and no value for a good one. It trims first,
    // so a name of spaces counts as empty.
    auto *name = place(new AcTextField({.label = "Name",
                                        .validator = [](const QString &text) {
                                            return text.trimmed().isEmpty() ? std::optional(QStringLiteral("Enter a name")) : std::nullopt;
                                        }}));
    auto *notes = place(new AcTextField({.label = "Notes", .text = "First line", .maxLines = 4}));
    EXPECT_EQ(kit_test::shownError(name), std::nullopt);
    // The empty name alone makes the form fail, as the notes field has no validator. Until this
    // call the name shows no error, although it was invalid from the start.
    EXPECT_FALSE(acValidateForm(page)) << "every field is checked";
    EXPECT_EQ(kit_test::shownError(name), QStringLiteral("Enter a name"));
    EXPECT_TRUE(name->findChild<QLabel *>("acInputError")->isVisible());
    name->setText(QStringLiteral("Mall Co"));
    EXPECT_TRUE(acValidateForm(page));
    EXPECT_FALSE(name->findChild<QLabel *>("acInputError")->isVisible());

    // Measured while the field holds its single first line, as the unit for the height limits
    // below.
    const int oneLine = notes->editor()->height();
    notes->setText(QStringLiteral("One\nTwo\nThree"));
    EXPECT_GT(notes->editor()->height(), 2 * oneLine) << "it grows with its lines";
    notes->setText(QStringLiteral("1\n2\n3\n4\n5\n6\n7"));
    // Seven lines stop at the height of four, with one pixel of slack. The limit is on the height
    // alone: the text keeps its seven lines.
    EXPECT_LE(notes->editor()->height(), 4 * oneLine + 1) << "up to four";
    EXPECT_EQ(notes->text(), "1\n2\n3\n4\n5\n6\n7");
}

TEST_F(AcFormFieldsTest, AThreeLineNotesFieldShowsItsThreeLinesEmptyAndGrowsNoFurther)
{
    // Both fields may reach three lines, but this one sets no minimum and so starts with one.
    auto *oneLine = place(new AcTextField({.label = "Reference", .maxLines = 3}));
    auto *notes = place(new AcTextField({.label = "Notes", .maxLines = 3, .minLines = 3}));
    const auto *plain = qobject_cast<const QPlainTextEdit *>(notes->editor());
    ASSERT_TRUE(plain);
    // Heights are compared in line spacings of the editor's own font, so the test does not depend
    // on a font size.
    const int lineSpacing = plain->fontMetrics().lineSpacing();
    EXPECT_GE(notes->editor()->height(), 3 * lineSpacing) << "three lines before a word is typed";
    EXPECT_LT(oneLine->editor()->height(), 2 * lineSpacing) << "a field that grows starts at one";
    // With the minimum equal to the maximum the height can never change, so the empty height is
    // compared with two lines and with five.
    const int empty = notes->editor()->height();
    notes->setText(QStringLiteral("Bank: Emirates Commercial Bank\nIBAN AE07 0331 2345 6789 0123 456"));
    EXPECT_EQ(notes->editor()->height(), empty) << "two lines fit in its three";
    notes->setText(QStringLiteral("1\n2\n3\n4\n5"));
    EXPECT_EQ(notes->editor()->height(), empty) << "more scroll inside its three";
}

TEST_F(AcFormFieldsTest, ADropDownShowsOnlyAnOfferedValueAndReportsTheChosenOne)
{
    std::vector<int> chosen;
    auto *dropdown = place(new AcDropdown<int>({.label = "Terms",
                                                .value = 45,
                                                .items = {{15, "15 days"}, {30, "30 days"}, {60, "60 days"}},
                                                .onChanged = [&](const int &days) { chosen.push_back(days); }}));
    // A value missing from the items leaves the drop-down without a selection and with empty text;
    // it does not fall back to the first entry.
    EXPECT_EQ(dropdown->selectedIndex(), std::nullopt) << "45 is not offered";
    EXPECT_EQ(dropdown->shownText(), "");
    dropdown->setValue(30);
    EXPECT_EQ(dropdown->shownText(), "30 days");
    click(dropdown->field());
    ASSERT_TRUE(dropdown->menu());
    EXPECT_EQ(dropdown->menu()->width() - dropdown->field()->width(), 28) << "as wide as the field, besides its shadow";
    const QList<QWidget *> entries = dropdown->menu()->findChildren<QWidget *>(QStringLiteral("acMenuEntry"));
    ASSERT_EQ(entries.size(), 3);
    click(entries[2]);
    // Choosing an entry reports its value and closes the menu, but the shown text stays at 30 days
    // until setValue() is called.
    EXPECT_EQ(chosen, std::vector<int>{60});
    EXPECT_EQ(dropdown->menu(), nullptr);
    EXPECT_EQ(dropdown->shownText(), "30 days") << "the screen sets the value";

    std::vector<std::pair<int, QString>> many;
    // Forty entries are meant to outgrow the menu's height limit, so that it has to scroll.
    for (int code = 0; code < 40; ++code)
        many.emplace_back(code, QStringLiteral("Tax code %1").arg(code));
    auto *inlined = place(new AcDropdown<int>({.label = "Tax", .items = many, .isInline = true}));
    const QList<QWidget *> parts = inlined->findChildren<QWidget *>();
    EXPECT_TRUE(std::none_of(parts.begin(), parts.end(), [](QWidget *part) { return dynamic_cast<AcField *>(part); }))
        << "an inline drop-down has no label";
    click(inlined->field());
    ASSERT_TRUE(inlined->menu());
    // The 28 is the shadow around the menu, which its widget includes, so it comes off before
    // comparing with the limit.
    EXPECT_LE(inlined->menu()->height() - 28, AcDropdownBase::kMenuMaxHeight);
    EXPECT_TRUE(inlined->menu()->findChild<QWidget *>(QStringLiteral("acMenuScroll")));
    inlined->menu()->dismiss();
}

// A small item type for the picker, which learns how to show it through labelOf. The equality lets
// the tests compare the lists of picked items.
struct Ledger {
    QString code;
    QString name;
    friend bool operator==(const Ledger &, const Ledger &) = default;
};

TEST_F(AcFormFieldsTest, APickerSearchKeepsMatchesAndEnterPicksTheFirst)
{
    // The entries are optional because the picker's callback can also carry no value, for a
    // cleared field.
    std::vector<std::optional<Ledger>> picked;
    const std::vector<Ledger> ledgers{{"1000", "Bank"}, {"4000", "Sales"}};
    auto *picker = place(new AcPickerField<Ledger>({.label = "Account",
                                                    .items = ledgers,
                                                    .labelOf = [](const Ledger &l) { return l.code + QStringLiteral(" · ") + l.name; },
                                                    .onChanged = [&](const std::optional<Ledger> &l) { picked.push_back(l); },
                                                    .hint = "Select…"}));
    EXPECT_EQ(picker->button()->shownText(), "Select…");
    AcPickerDialog *dialog = openPicker(picker);
    ASSERT_TRUE(dialog);
    EXPECT_LE(dialog->card()->width(), AcPickerDialog::kMaxWidth);
    EXPECT_LT(dialog->card()->geometry().center().y(), dialog->height() / 2) << "above the middle";
    EXPECT_TRUE(dialog->searchInput()->hasFocus());
    // The search ignores case: ban finds Bank and leaves out Sales.
    QTest::keyClicks(dialog->searchInput(), QStringLiteral("ban"));
    ASSERT_EQ(dialog->list()->rows().size(), 1u);
    EXPECT_EQ(dialog->list()->rows()[0].label, "1000 · Bank");
    QTest::keyClick(dialog->searchInput(), Qt::Key_Return);
    // The pick may be reported after the key press returns, so the test waits for it instead of
    // checking at once.
    ASSERT_TRUE(oz::test::waitUntil([&] { return !picked.empty(); }, 2000));
    EXPECT_EQ(picked, (std::vector<std::optional<Ledger>>{ledgers[0]}));
    oz::test::runUntilIdle();
    EXPECT_EQ(picker->dialog(), nullptr);

    // The first dialog is gone, so the pointer is taken again before it is used.
    dialog = openPicker(picker);
    ASSERT_TRUE(dialog);
    QTest::keyClicks(dialog->searchInput(), QStringLiteral("zz"));
    EXPECT_TRUE(dialog->showsNoMatches());
    QTest::keyClick(dialog->searchInput(), Qt::Key_Return);
    oz::test::runUntilIdle();
    EXPECT_TRUE(picker->dialog()) << "Enter without a match does nothing";
    QTest::keyClick(dialog->searchInput(), Qt::Key_Escape);
    oz::test::runUntilIdle();
    // Still the one pick from the first dialog: neither Enter without a match nor Escape has
    // reported anything.
    EXPECT_EQ(picked.size(), 1u);
}

TEST_F(AcFormFieldsTest, ThePickersCurrentItemChosenAgainIsReportedAndClosingReportsNothing)
{
    std::vector<std::optional<Ledger>> picked;
    const std::vector<Ledger> ledgers{{"1000", "Bank"}, {"4000", "Sales"}};
    auto *picker = place(new AcPickerField<Ledger>({.label = "Account",
                                                    .value = ledgers[1],
                                                    .items = ledgers,
                                                    .labelOf = [](const Ledger &l) { return l.name; },
                                                    .subtitleOf = [](const Ledger &l) { return l.code; },
                                                    .onChanged = [&](const std::optional<Ledger> &l) { picked.push_back(l); },
                                                    .clearable = true}));
    EXPECT_EQ(picker->button()->shownText(), "Sales");
    AcPickerDialog *dialog = openPicker(picker);
    ASSERT_TRUE(dialog);
    // The dialog opens on the picker's value, here the second of the two ledgers.
    EXPECT_EQ(dialog->list()->currentItem(), 1);
    // The label here is the name alone, so 400 can match nothing but the code in the subtitle. The
    // list then has one row, which is why the click goes to entry 0.
    QTest::keyClicks(dialog->searchInput(), QStringLiteral("400"));
    ASSERT_EQ(dialog->list()->rows().size(), 1u) << "the subtitle is searched too";
    QTest::mouseClick(dialog->list()->viewport(), Qt::LeftButton, {}, dialog->list()->entryRect(0).center());
    ASSERT_TRUE(oz::test::waitUntil([&] { return !picked.empty(); }, 2000));
    // Sales was already the value, yet choosing it counts as a choice and is reported.
    EXPECT_EQ(picked, (std::vector<std::optional<Ledger>>{ledgers[1]}));

    for (const char *way : {"close button", "beside the card"}) {
        SCOPED_TRACE(way);
        dialog = openPicker(picker);
        ASSERT_TRUE(dialog);
        // The other way clicks four pixels in from the bottom left corner. The dialog widget
        // reaches beyond its card, so the click lands on it but outside the card.
        if (QString::fromUtf8(way) == "close button")
            click(dialog->closeButton());
        else
            QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(4, dialog->height() - 4));
        oz::test::runUntilIdle();
        EXPECT_EQ(picker->dialog(), nullptr);
        EXPECT_EQ(picked.size(), 1u);
    }

    ASSERT_TRUE(picker->button()->clearButton()->isVisible());
    click(picker->button()->clearButton());
    // Clearing is reported as a choice of no value, straight from the cross and without a dialog.
    EXPECT_EQ(picked.back(), std::nullopt);
    // Plays the screen's part by setting the reported value, after which the cross and the text
    // go.
    picker->setValue(std::nullopt);
    EXPECT_FALSE(picker->button()->clearButton()->isVisible()) << "no clear cross without a value";
    EXPECT_EQ(picker->button()->shownText(), "");
}

TEST_F(AcFormFieldsTest, TheSwitchReportsTheFlippedState)
{
    std::vector<bool> flips;
    auto *row = place(new AcSwitchRow("Prices include tax", "Amounts are entered with tax.", false, [&](bool on) { flips.push_back(on); }));
    click(kit_test::switchOf(row));
    EXPECT_EQ(flips, std::vector<bool>{true});
    // The click reports true, but the switch itself stays off until setValue().
    EXPECT_FALSE(kit_test::switchedOn(row)) << "the screen sets it";
    row->setValue(true);
    // The report is the opposite of the state now shown, so from on it is false.
    click(kit_test::switchOf(row));
    EXPECT_EQ(flips, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace oz::accounting
