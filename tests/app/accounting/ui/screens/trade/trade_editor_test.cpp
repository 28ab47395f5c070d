// What the three trade editors (an invoice, a quote, a purchase order) share through their frame:
// at 1280 x 720 with six lines the page scrolls and shows every row, the grid's heading and
// "Add a line", with no scroll box of the grid's own; a changed draft is asked about before a
// way out drops it, and an untouched one leaves without a question.
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "tests/app/accounting/ui/screens/trade/trade_editor_kinds.h"
#include "tests/support/wait_for.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include <string>
#include <vector>

namespace oz::accounting {
namespace {

using trade_test::kInvoice;
using trade_test::kPurchaseOrder;
using trade_test::kQuote;

class TradeEditorTest : public trade_test::TradeEditorFixture
{
protected:
    // Each editor names its parts with its own prefix, so the quote's scroll area is
    // "quoteEditorScroll" and the invoice's is "editorScroll". The result is null when no such
    // part exists.
    [[nodiscard]] QScrollArea *pageScroll() const { return editor->findChild<QScrollArea *>(GetParam().parts + "Scroll"); }

    // Whether all of `part` lies inside the page's viewport once the page scrolled to it.
    [[nodiscard]] bool shownByScrolling(QWidget *part) const
    {
        QScrollArea *scroll = pageScroll();
        // The page is moved before the position is measured, because mapTo gives the place as
        // scrolled now. The call leaves the page where it scrolled to. A part larger than the
        // viewport can never pass, since all of it must fit at once.
        scroll->ensureWidgetVisible(part, 0, 0);
        const QRect shown(part->mapTo(scroll->viewport(), QPoint(0, 0)), part->size());
        return part->isVisibleTo(editor) && scroll->viewport()->rect().contains(shown);
    }
};

TEST_P(TradeEditorTest, SixLinesAtDesktopSizeAreAllOnThePageWhichScrollsWithNoBoxOfTheGridsOwn)
{
    openEditor();
    // The loop tops up from however many lines a new draft of this kind starts with. It waits for
    // each row before asking for the next, and a row that never comes ends the test instead of
    // looping on.
    while (rows().size() < 6) {
        const std::size_t before = rows().size();
        editor->addLine();
        ASSERT_TRUE(oz::test::waitUntil([this, before] { return rows().size() == before + 1; }, 5000));
    }
    settle();
    // The scrolling checks below only mean something at this height, so the size is confirmed
    // first.
    ASSERT_EQ(navigator.size(), QSize(1280, 720));

    AcWideGrid *grid = editor->lineGrid();
    ASSERT_TRUE(grid);
    auto *gridScroll = grid->findChild<QScrollArea *>(QStringLiteral("acWideGridScroll"));
    ASSERT_TRUE(gridScroll);
    EXPECT_FALSE(grid->scrolls());
    EXPECT_FALSE(gridScroll->verticalScrollBar()->isVisible());
    EXPECT_FALSE(gridScroll->horizontalScrollBar()->isVisible());
    EXPECT_LE(gridScroll->widget()->height(), gridScroll->viewport()->height()) << "the grid is as tall as what it holds";
    // A maximum of 0 leaves the inner scroll bar no range at all, so the wheel has nothing to move
    // inside the grid.
    EXPECT_EQ(gridScroll->verticalScrollBar()->maximum(), 0);

    QScrollArea *page = pageScroll();
    ASSERT_TRUE(page);
    EXPECT_GT(page->verticalScrollBar()->maximum(), 0) << "six lines are more than a 720 high window: the page scrolls";

    std::vector<QWidget *> parts;
    // Headings that are hidden in this kind of editor are left out, as they could not be scrolled
    // into view. The parts are gathered as headings, rows, then the button, so the index in a
    // failure message tells which group was cut.
    for (QWidget *heading : grid->findChildren<QWidget *>(QStringLiteral("lineGridHeading")))
        if (heading->isVisibleTo(editor))
            parts.push_back(heading);
    ASSERT_GE(parts.size(), 8U) << "the heading's titled columns";
    auto *addALine = grid->findChild<QWidget *>(QStringLiteral("lineItemsAddALine"));
    ASSERT_TRUE(addALine);
    for (QWidget *row : rows())
        parts.push_back(row);
    parts.push_back(addALine);
    for (std::size_t index = 0; index < parts.size(); ++index) {
        QWidget *part = parts[index];
        // Two boxes can hide a part, so both are tested: the grid's own viewport, which must hold
        // the part without any scrolling, and the page's viewport, which may scroll to reach it.
        const QRect inGrid(part->mapTo(gridScroll->viewport(), QPoint(0, 0)), part->size());
        EXPECT_TRUE(gridScroll->viewport()->rect().contains(inGrid)) << "part " << index << " is cut by the grid's box";
        EXPECT_TRUE(shownByScrolling(part)) << "part " << index << " is not reached by scrolling the page";
    }
}

TEST_P(TradeEditorTest, AChangedDraftIsAskedAboutBeforeItIsDroppedAndCancelKeepsIt)
{
    openEditor();
    QLineEdit *description = rows().at(0)->descriptionInput();
    retype(description, "Shop banner");
    ASSERT_TRUE(editor->isDirty());

    editor->findChild<RoleButton *>(GetParam().parts + "Cancel")->click();
    ASSERT_TRUE(oz::test::waitUntil([this] { return question() != nullptr; }));
    // The first answer keeps the draft: the editor stays the current page with its text intact.
    // The same button then asks again, and the other answer leaves.
    answer("cancelButton");
    EXPECT_EQ(section->currentPage(), editor);
    EXPECT_EQ(description->text(), "Shop banner");

    editor->findChild<RoleButton *>(GetParam().parts + "Cancel")->click();
    ASSERT_TRUE(oz::test::waitUntil([this] { return question() != nullptr; }));
    answer("otherButton");
    EXPECT_EQ(section->depth(), 1) << "Discard drops the draft and leaves";
}

TEST_P(TradeEditorTest, AnUntouchedDraftLeavesWithoutAQuestion)
{
    openEditor();
    EXPECT_FALSE(editor->isDirty());
    editor->findChild<RoleButton *>(GetParam().parts + "Cancel")->click();
    // There is no event to wait for when nothing should happen, so pending work is run before the
    // absence of a question is checked. A depth of 1 means that only the section's root is left.
    settle();
    EXPECT_FALSE(question());
    EXPECT_EQ(section->depth(), 1);
}

// The kind's name becomes the end of the test's name, as in
// "Kinds/TradeEditorTest.AnUntouchedDraftLeavesWithoutAQuestion/quote". GoogleTest allows only
// letters, digits and underscores there, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(Kinds, TradeEditorTest, testing::Values(kInvoice, kQuote, kPurchaseOrder),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz::accounting
