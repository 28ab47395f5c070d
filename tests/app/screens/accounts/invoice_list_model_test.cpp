/*
 * Checks that the invoice list model turns each change into the narrowest Qt signal, so that a
 * selection follows its invoice and the view is not reset. The fixture fills a database with five
 * invoices, listens to them newest first, and records every change before applying it to the
 * model. The tests then write SQL and compare the recorded change with the signals the model sent.
 * The last test needs no database and hands the model changes built from lists made by hand.
 */
#include "screens/accounts/invoice_list_model.h"

#include "providers/app_database_provider.h"
#include "providers/invoice_provider.h"
#include "tests/support/fake_host.h"
#include "tests/support/wait_for.h"

#include <toolkit/state/provider_container.h>

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace invoice_list_model_test {

// A real database file in the sandbox's documents folder, watched the way the providers do.
class InvoiceListModelFixture : public testing::Test
{
protected:
    // The rows are inserted before listening starts, so the first change carries all five of them.
    // write() counts onward from that one.
    void SetUp() override
    {
        for (int n = 1; n <= 5; ++n)
            insert(n);
        // Newest first puts invoice n in row 5 - n: invoice 5 is row 0 and invoice 1 is row 4. The
        // row numbers in the tests rest on this.
        subscription = database->watchInvoices(tk::sql::OrderingTerm{QStringLiteral("created_at"),
                                                                      tk::sql::OrderingTerm::Mode::Descending})
                           .listen(&context, [this](const InvoiceListChange &change) {
                               changes.push_back(change);
                               model.apply(change);
                           });
        ASSERT_TRUE(oz::test::waitUntil([this] { return changes.size() == 1; }, 5000));
        ASSERT_EQ(model.rowCount(), 5);
    }

    // Creation times are 1000 apart, which leaves room to place a row by its time: 6000 comes out
    // newest, as does 9000.
    void insert(int n)
    {
        waitForTask(database->connection().execute(
            {"INSERT INTO invoices (id, invoice_number, client_id, client_name, status, issue_date, due_date, organization_id, "
             "created_by_id, created_at, updated_at) VALUES (?, ?, 'c', 'Acme', 'sent', 0, 86400, 'o', 'u', ?, ?)",
             {QString::number(n), QStringLiteral("INV-%1").arg(n), qint64(1000 * n), qint64(1000 * n)}}));
    }

    // Runs a write and waits for the change it makes.
    const InvoiceListChange &write(tk::sql::Statement statement)
    {
        // Counted before the statement runs, because the change may already arrive while the write
        // is being waited for.
        const std::size_t before = changes.size();
        waitForTask(database->connection().execute(std::move(statement)));
        // Exactly one change is expected for each statement. The returned reference points into
        // the vector and holds only until the next change is recorded, so read it before writing
        // again.
        EXPECT_TRUE(oz::test::waitUntil([&] { return changes.size() == before + 1; }, 5000));
        return changes.back();
    }

    FakeHost host;
    tk::ProviderContainer container;
    std::shared_ptr<AppDatabase> database = container.read(appDatabaseProvider);
    QObject context;
    InvoiceListModel model;
    std::vector<InvoiceListChange> changes;
    // Declared last and so destroyed first, which ends the listening before the model and the
    // vector its callback uses are gone.
    tk::StreamSubscription subscription;
};

TEST_F(InvoiceListModelFixture, OneUpdateSendsOneRowAndRepaintsOnlyIt)
{
    QItemSelectionModel selection(&model);
    // Row 3 is invoice 2, which the update does not touch; its selection would be lost if the
    // model were reset.
    selection.select(model.index(3), QItemSelectionModel::Select);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    // Newest first: invoice 4 is the second row.
    const InvoiceListChange &change = write({"UPDATE invoices SET client_name = 'Zenith' WHERE id = '4'"});

    EXPECT_FALSE(change.reset);
    EXPECT_EQ(change.edits, (InvoiceListChange::Edits{.changed = {1}}));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 1);
    // One sum covers the three signals that must stay silent; a reset, an insert or a removal
    // would each make it non-zero.
    EXPECT_EQ(reset.size() + inserted.size() + removed.size(), 0);
    EXPECT_EQ(model.data(model.index(1), InvoiceListModel::ClientNameRole), "Zenith");
    EXPECT_TRUE(selection.isRowSelected(3));
}

TEST_F(InvoiceListModelFixture, InsertsAndDeletesMoveOnlyTheirRowsAndTheSelectionFollows)
{
    QItemSelectionModel selection(&model);
    selection.select(model.index(2), QItemSelectionModel::Select); // invoice 3
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    const InvoiceListChange &added = write({"INSERT INTO invoices (id, invoice_number, client_id, client_name, status, "
                                            "issue_date, due_date, organization_id, created_by_id, created_at, updated_at) "
                                            "VALUES ('6', 'INV-6', 'c', 'Acme', 'draft', 0, 0, 'o', 'u', 6000, 6000)"});
    // Created at 6000, the new invoice is the newest and enters at row 0, pushing invoice 3 from
    // row 2 to row 3.
    EXPECT_EQ(added.edits, (InvoiceListChange::Edits{.inserted = {0}}));
    const InvoiceListChange &gone = write({"DELETE FROM invoices WHERE id IN ('5', '4', '1')"});
    // The rows now hold 6, 5, 4, 3, 2, 1, so the deleted invoices stand in rows 1, 2 and 5. They
    // are listed from the highest down, so removing one leaves the remaining row numbers valid.
    EXPECT_EQ(gone.edits, (InvoiceListChange::Edits{.removed = {5, 2, 1}}));

    EXPECT_EQ(reset.size(), 0);
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(removed.size(), 2) << "rows 1-2 in one run, row 5 in another";
    ASSERT_EQ(model.rowCount(), 3);
    QStringList numbers;
    for (int row = 0; row < model.rowCount(); ++row)
        numbers << model.data(model.index(row)).toString();
    EXPECT_EQ(numbers, (QStringList{"INV-6", "INV-3", "INV-2"}));
    // Invoice 3 went from row 2 to 3 with the insert and then to row 1, once 5 and 4 above it were
    // gone.
    EXPECT_TRUE(selection.isRowSelected(1)) << "invoice 3 stays selected";
    EXPECT_EQ(selection.selectedRows().size(), 1);
}

TEST_F(InvoiceListModelFixture, ARowThatMovesIsMovedAndStaysSelected)
{
    QItemSelectionModel selection(&model);
    selection.select(model.index(4), QItemSelectionModel::Select); // invoice 1, the oldest
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy moved(&model, &QAbstractItemModel::layoutChanged);
    // 9000 is later than the other creation times, so invoice 1 jumps from the last row to the
    // first.
    const InvoiceListChange &change = write({"UPDATE invoices SET created_at = 9000 WHERE id = '1'"});
    EXPECT_TRUE(change.reset) << "the database sends the reordered list whole";
    // The change arrives marked as a reset, yet the model must not pass that on: it reports a
    // single layout change, which lets the selection move along with the row.
    EXPECT_EQ(reset.size(), 0);
    EXPECT_EQ(moved.size(), 1);
    EXPECT_EQ(model.data(model.index(0)).toString(), "INV-1");
    EXPECT_TRUE(selection.isRowSelected(0)) << "the selection moved with its invoice";
}

TEST(InvoiceListModel, AChangeFromAnotherListIsDiffedAgainstTheRowsShown)
{
    const auto rows = [](std::initializer_list<const char *> ids) {
        auto list = std::make_shared<std::vector<Invoice>>();
        for (const char *id : ids)
            list->push_back(Invoice{.id = QString::fromLatin1(id), .invoiceNumber = QString::fromLatin1(id)});
        return InvoiceRows(std::move(list));
    };
    InvoiceListModel model;
    // The first fill has no earlier list. It happens before the spies exist, so its signals are
    // not counted.
    model.apply(InvoiceListChange::between(nullptr, rows({"a", "b"})));
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // A change worked out against a list this model never showed (a skipped emission).
    model.apply(InvoiceListChange::between(rows({"b", "x"}), rows({"a", "b", "c"})));
    EXPECT_EQ(reset.size(), 0);
    // Between the two lists of the change, x goes while a and c come. The model already shows a
    // and b, so for it c alone is new, and one insert at row 2 is right.
    EXPECT_EQ(inserted.size(), 1);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.invoiceAt(2).id, "c");
}

} // namespace invoice_list_model_test
} // namespace oz::test
