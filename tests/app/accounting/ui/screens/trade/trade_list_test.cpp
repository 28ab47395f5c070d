// The frame of the trade sections' list pages as a user meets it, over a list of its own:
// thousands of rows with long names and amounts at 1280 x 720 in one view over a model, the
// search typed key by key, the word for "none match" and for "none yet", and "Export".
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_search_field.h"
#include "accounting/src/ui/screens/trade/trade_list.h"
#include "tests/app/accounting/ui/screens/documents/documents_fixture.h"
#include "tests/support/wait_for.h"
#include "toolkit/async/stream_controller.h"

#include <toolkit/state/stream_provider.h>

#include <QLineEdit>
#include <QListView>

#include <algorithm>
#include <vector>

namespace oz::accounting {
namespace {

// One row of the list. The search looks at both strings. The amount is in minor units and needs 64
// bits, because the rows made below go past what a 32-bit int holds.
struct Listed {
    QString number;
    QString name;
    qint64 amountMinor = 0;

    friend bool operator==(const Listed &, const Listed &) = default;
};

// The list the page follows: each test sends it once its page is open.
tk::StreamController<std::vector<Listed>> &listedSource()
{
    // Made at first use and shared by the tests that run in one process, so each test has to send
    // its own rows and can't count on an untouched source.
    static tk::StreamController<std::vector<Listed>> source(tk::StreamKind::Broadcast);
    return source;
}

const tk::StreamProvider<std::vector<Listed>> listedProvider{[](tk::Ref) { return listedSource().stream(); }};

// A list with no tabs: the search alone chooses.
struct ListedFilter {
    QString query;
};

// A section's list of its own records, as a kind's page is made on the frame.
class ListedScreen final : public TradeListOf<Listed, ListedFilter>
{
public:
    explicit ListedScreen(tk::Ref ref)
        : TradeListOf(std::move(ref),
                      {.name = QStringLiteral("listedScreen"),
                       .title = QStringLiteral("Listed"),
                       .searchHint = QStringLiteral("Number or name"),
                       .noneTitle = QStringLiteral("Nothing listed yet"),
                       .noneName = QStringLiteral("noListed"),
                       .noMatchTitle = QStringLiteral("Nothing matches"),
                       .noMatchName = QStringLiteral("noMatchingListed"),
                       .exportName = QStringLiteral("exportListed"),
                       .exportFile = QStringLiteral("listed")},
                      listedProvider, nullptr)
    {
        // With two decimals, 9876543211 minor units read as 98,765,432.11. The cell lambda below
        // captures a copy, as this local ends with the constructor while the table goes on using
        // the cell.
        const Money money(QStringLiteral("AED"), 2);
        // The number is the row's key, so it has to be unique within a list; manyListed makes it
        // so by counting up.
        makeTable({{.label = QStringLiteral("Number"), .cell = [](const Listed &row) { return AcCell::text(row.number); }},
                   {.label = QStringLiteral("Name"), .flex = 5, .cell = [](const Listed &row) { return AcCell::text(row.name); }},
                   {.label = QStringLiteral("Amount"), .numeric = true,
                    .cell = [money](const Listed &row) { return AcCell::amount(money, row.amountMinor); }}},
                  {.noun = QStringLiteral("record"), .key = [](const Listed &row) { return row.number; }}, QStringLiteral("listedTable"));
        // The table is made first and laid out next; the list is followed last, once there is a
        // place for its rows.
        layOut({}, nullptr, {});
        followList();
    }

    // No test here presses "Export", so an empty answer is enough.
    [[nodiscard]] std::vector<AcCsvRow> exportRows() const override { return {}; }

private:
    void showFigures(bool) override {}
    [[nodiscard]] std::vector<Listed> passing(const ListedFilter &filter) const override
    {
        // Copies the hits in the order of the records and leaves the records whole, so a shorter
        // query can bring rows back.
        std::vector<Listed> shown;
        std::copy_if(records().begin(), records().end(), std::back_inserter(shown), [&filter](const Listed &row) {
            // The row is lowered but the query is not, so the query has to arrive in lower case: a
            // capital letter in it would match nothing. An empty query is contained in every
            // string and lets all rows through.
            return row.number.toLower().contains(filter.query) || row.name.toLower().contains(filter.query);
        });
        return shown;
    }
};

std::vector<Listed> manyListed(int count)
{
    std::vector<Listed> rows;
    // Numbers start at 1 and are padded to five digits, so 5000 rows run from INV-00001 to
    // INV-05000 with equal length, and leaving out the last digit picks a block of ten.
    for (int index = 1; index <= count; ++index)
        rows.push_back({.number = QStringLiteral("INV-%1").arg(index, 5, 10, QLatin1Char('0')),
                        .name = QStringLiteral("Al Noor Advertising & Exhibition Stands Manufacturing LLC, branch %1").arg(index),
                        .amountMinor = 98'765'432'10 + index});
    return rows;
}

class TradeListTest : public documents_test::DocumentsFixture
{
protected:
    // Shows the page before the rows are sent, then runs the event loop until it is idle, so that
    // a test finds the rows already in the table.
    ListedScreen *open(std::vector<Listed> rows)
    {
        auto *screen = new ListedScreen(container.ref());
        show(screen);
        listedSource().add(std::move(rows));
        oz::test::runUntilIdle();
        return screen;
    }
};

TEST_F(TradeListTest, ThousandsOfRowsAreOneViewOverAModelAndTheSearchNarrowsThemKeyByKey)
{
    ListedScreen *screen = open(manyListed(5000));
    ASSERT_EQ(navigator.size(), QSize(1280, 720));
    ASSERT_EQ(screen->table()->rows().size(), 5000U);
    EXPECT_EQ(screen->body()->content(), screen->table());
    EXPECT_EQ(screen->table()->body()->model()->rowCount(), 5000) << "the rows are a model's, painted by the view";
    // The count would run into the thousands if rows or cells were widgets; the bound leaves room
    // for the table's fixed parts.
    EXPECT_LT(screen->table()->findChildren<QWidget *>().size(), 200) << "no widget per row";
    EXPECT_EQ(screen->emptyTitle(), std::nullopt);

    QLineEdit *search = screen->search()->input();
    search->setFocus();
    // Typed in lower case against numbers in capitals, so the match also shows that case is
    // ignored.
    QTest::keyClicks(search, "inv-0432");
    ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->table()->rows().size() == 10; }, 5000)) << "INV-04320 … INV-04329";
    QTest::keyClicks(search, "1");
    ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->table()->rows().size() == 1; }, 5000));
    EXPECT_EQ(screen->table()->rows().front().number, "INV-04321");

    // The text is now "inv-04321x", which is in no number and no name.
    QTest::keyClicks(search, "x");
    ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->table()->rows().empty(); }, 5000));
    EXPECT_EQ(screen->emptyTitle(), "Nothing matches");
    // Both empty pages exist in the tree, so visibility is what tells them apart. The book does
    // have rows, so "none yet" must stay hidden.
    EXPECT_TRUE(screen->findChild<QWidget *>(QStringLiteral("noMatchingListed"))->isVisibleTo(screen));
    EXPECT_FALSE(screen->findChild<QWidget *>(QStringLiteral("noListed"))->isVisibleTo(screen));

    // Selecting the text and pressing Backspace once clears the query in a single step.
    search->selectAll();
    QTest::keyClick(search, Qt::Key_Backspace);
    ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->table()->rows().size() == 5000; }, 5000));
    EXPECT_EQ(screen->emptyTitle(), std::nullopt);
}

TEST_F(TradeListTest, AnEmptyBookSaysNothingIsThereYetAndTheHeaderOffersExport)
{
    // An empty list is still sent, so the page has its answer and can say that there is nothing,
    // instead of waiting for a list.
    ListedScreen *screen = open({});
    EXPECT_EQ(screen->emptyTitle(), "Nothing listed yet");
    EXPECT_TRUE(screen->findChild<QWidget *>(QStringLiteral("noListed"))->isVisibleTo(screen));
    EXPECT_FALSE(screen->findChild<QWidget *>(QStringLiteral("noMatchingListed"))->isVisibleTo(screen));
    auto *exportButton = screen->findChild<RoleButton *>(QStringLiteral("exportListed"));
    ASSERT_TRUE(exportButton);
    EXPECT_EQ(exportButton->text(), "Export");
}

} // namespace
} // namespace oz::accounting
