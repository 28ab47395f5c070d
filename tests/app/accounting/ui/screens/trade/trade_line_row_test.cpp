// A line of each trade editor (an invoice, a quote, a purchase order) as the user meets it: a
// line added from the keyboard, Tab walking its cells in the grid's order, the keyboard
// removing a line, long names and amounts at 1280 x 720 uncut, and a stray Escape that never
// drops the typed draft.
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "components/role_button.h"
#include "tests/app/accounting/ui/screens/trade/trade_editor_kinds.h"
#include "tests/support/wait_for.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <string>
#include <vector>

namespace oz::accounting {
namespace {

using documents_test::editorProduct;
using trade_test::kInvoice;
using trade_test::kPurchaseOrder;
using trade_test::kQuote;

class TradeLineRowTest : public trade_test::TradeEditorFixture
{
protected:
    // The key goes to whichever widget has the focus, not to one the test names, so a lost or
    // misplaced focus shows up as a failure. A failed ASSERT ends only this helper, and the
    // calling test goes on.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        QTest::keyClick(focused, key, modifiers);
        settle();
    }

    // Qt reports a focus widget only while one of the application's windows is active. Tests that
    // press keys or read the focus therefore open the editor through here and not through
    // openEditor alone.
    TradeEditor *openActive()
    {
        openEditor();
        navigator.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&navigator));
        return editor;
    }

    // Presses "Add a line" from the keyboard: focused, then Space.
    void addLineByKeyboard()
    {
        auto *addALine = editor->findChild<RoleButton *>(QStringLiteral("lineItemsAddALine"));
        ASSERT_TRUE(addALine);
        const std::size_t before = rows().size();
        addALine->setFocus();
        press(Qt::Key_Space);
        ASSERT_TRUE(oz::test::waitUntil([this, before] { return rows().size() == before + 1; }, 5000));
        settle();
    }

    // Tabs from `from` until the focus leaves `row`: which of `parts` had it, in turn.
    static std::vector<QWidget *> tabThrough(TradeLineRow *row, QWidget *from, const std::vector<QWidget *> &parts)
    {
        std::vector<QWidget *> met;
        from->setFocus();
        for (int presses = 0; presses < 30; ++presses) {
            QWidget *focused = QApplication::focusWidget();
            if (!focused || !row->isAncestorOf(focused))
                break;
            for (QWidget *part : parts)
                if ((part == focused || part->isAncestorOf(focused)) && (met.empty() || met.back() != part))
                    met.push_back(part);
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        return met;
    }
};

TEST_P(TradeLineRowTest, ALineAddedFromTheKeyboardIsWalkedByTabInTheGridsOrder)
{
    openActive();
    addLineByKeyboard();
    TradeLineRow *added = rows().back();
    // Line numbers start at 1, so the last line's number equals the count of rows.
    EXPECT_EQ(added->numberLabel()->text(), QString::number(int(rows().size())));

    std::vector<QWidget *> cells{added->productField()};
    // The editors do not all have the same columns. An input that a row lacks is null and is
    // skipped, and the account field is expected only on rows that are a DocumentLineRow. The
    // order built here is the order Tab must follow.
    for (QLineEdit *input : {added->descriptionInput(), added->quantityInput(), added->unitInput(), added->unitPriceInput(),
                             added->discountInput()})
        if (input)
            cells.push_back(input);
    if (auto *document = dynamic_cast<DocumentLineRow *>(added))
        cells.push_back(document->accountField());
    cells.push_back(added->taxField());
    cells.push_back(added->removeButton());
    EXPECT_EQ(tabThrough(added, added->productField(), cells), cells) << "Tab meets each cell once, left to right";

    // What is typed after the Tabs lands in the line.
    added->descriptionInput()->setFocus();
    QTest::keyClicks(added->descriptionInput(), "Mounting brackets");
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), added->quantityInput());
    // Selecting all first makes the typed 3 replace whatever the cell held; otherwise it would be
    // added to the existing text.
    QTest::keyClick(added->quantityInput(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(added->quantityInput(), "3");
    EXPECT_EQ(added->text(TradeLineText::description), "Mounting brackets");
    EXPECT_EQ(added->text(TradeLineText::quantity), "3");
    EXPECT_TRUE(editor->isDirty());
}

TEST_P(TradeLineRowTest, TheKeyboardRemovesLinesOneAfterAnotherAndTheFocusStaysOnTheLines)
{
    openActive();
    addLineByKeyboard();
    addLineByKeyboard();
    TradeLineRow *first = rows().at(0);
    TradeLineRow *second = rows().at(1);
    TradeLineRow *third = rows().at(2);
    QTest::keyClicks(third->descriptionInput(), "Delivery");
    second->unitPriceInput()->setFocus();
    // The number of cells between the price and the Remove button depends on the kind of editor,
    // so the test tabs until it gets there, ten times at most. The assertion below catches a walk
    // that never arrived.
    for (int presses = 0; presses < 10 && QApplication::focusWidget() != second->removeButton(); ++presses)
        press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), second->removeButton()) << "the line's last cell is its Remove button";

    press(Qt::Key_Space);
    ASSERT_TRUE(oz::test::waitUntil([this] { return rows().size() == 2; }, 5000));
    // The same row objects remain after the removal: the third line is moved up and renumbered
    // from 3 to 2, not built again.
    EXPECT_EQ(rows(), (std::vector<TradeLineRow *>{first, third}));
    EXPECT_EQ(third->numberLabel()->text(), "2");
    EXPECT_EQ(QApplication::focusWidget(), third->removeButton()) << "the line taking its place has the focus";

    // No focus is set before this second press. It works only because the removal handed the focus
    // to the next line's Remove button, so holding Space's place on the keyboard is enough to
    // clear lines in turn.
    press(Qt::Key_Space);
    ASSERT_TRUE(oz::test::waitUntil([this] { return rows().size() == 1; }, 5000));
    settle();
    EXPECT_EQ(rows().front(), first);
    // A disabled button cannot keep the keyboard focus, so with one line left the focus has to go
    // to a cell that can be typed in.
    EXPECT_FALSE(first->removeButton()->isEnabled()) << "the only line stays";
    EXPECT_EQ(QApplication::focusWidget(), first->descriptionInput()) << "the last line left takes the focus";
    EXPECT_EQ(section->currentPage(), editor);
}

TEST_P(TradeLineRowTest, LongNamesAndAmountsAtDesktopSizeAreShownWhole)
{
    Product sign = editorProduct("p9", "Illuminated fascia sign, brushed aluminium composite with LED channel letters",
                                 ProductKind::service, "Supplied, fitted and commissioned on site");
    // Both prices are the same, so it makes no difference which of them an editor fills in. With
    // two decimals the value reads 9,876,543.21.
    sign.salePriceMinor = 987'654'321;
    sign.purchasePriceMinor = 987'654'321;
    // The product must be served before the editor opens, because the lists are loaded during
    // opening.
    books.answer("inventory.products", documents_test::rowsJson(std::vector{sign}));
    openActive();
    TradeLineRow *row = rows().front();
    GetParam().pick(editor, row, sign);
    row->quantityInput()->setFocus();
    // The quantity and the price are replaced, not extended, as the old text is selected first.
    // The line then comes to 12 x 987,654.32 = 11,851,851.84, the figure looked for below.
    row->quantityInput()->selectAll();
    QTest::keyClicks(row->quantityInput(), "12");
    row->unitPriceInput()->setFocus();
    row->unitPriceInput()->selectAll();
    QTest::keyClicks(row->unitPriceInput(), "987654.32");
    settle();
    ASSERT_EQ(navigator.size(), QSize(1280, 720));

    const QString amount = row->amountLabel()->text();
    EXPECT_TRUE(amount.contains("11,851,851.84")) << amount.toStdString();
    // A label's text() is complete even when its drawing is cut off, so the width the text needs
    // is compared with the width the label has.
    EXPECT_LE(row->amountLabel()->fontMetrics().horizontalAdvance(amount), row->amountLabel()->contentsRect().width())
        << "the amount is cut";
    for (QLineEdit *input : {row->quantityInput(), row->unitPriceInput()})
        EXPECT_LE(input->fontMetrics().horizontalAdvance(input->text()), input->contentsRect().width())
            << input->objectName().toStdString() << " is cut";
    EXPECT_FALSE(editor->lineGrid()->scrolls()) << "a long name never widens the grid past the page";
    EXPECT_LE(row->width(), editor->lineGrid()->width());
}

TEST_P(TradeLineRowTest, AStrayEscapeNeverDropsAnEditedDraft)
{
    openActive();
    TradeLineRow *row = rows().front();
    retype(row->descriptionInput(), "Shop banner");
    // Escape is tried from a text cell, a number cell, a button and the editor itself, since each
    // kind of widget may treat the key in its own way. The draft was changed beforehand, so
    // leaving would lose something.
    for (QWidget *focused : std::vector<QWidget *>{row->descriptionInput(), row->quantityInput(), row->removeButton(), editor}) {
        focused->setFocus();
        press(Qt::Key_Escape);
    }
    EXPECT_EQ(section->currentPage(), editor);
    EXPECT_FALSE(question()) << "a key is no way out, so nothing is asked";
    EXPECT_EQ(row->descriptionInput()->text(), "Shop banner");
    EXPECT_TRUE(editor->isDirty());
}

// Every test above runs three times, once for each kind, with the kind's name at the end of the
// test's name.
INSTANTIATE_TEST_SUITE_P(Kinds, TradeLineRowTest, testing::Values(kInvoice, kQuote, kPurchaseOrder),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz::accounting
