/*
 * Checks the invoice dashboard's figures and the invoice search against rows inserted into an
 * application database. The fixture fixes the clock, opens the database and shares it with the
 * repository; tests insert rows, then ask for figures or filter a loaded list. The figures depend
 * on the date, so due and update days are chosen around the fixed time.
 */
#include "core/repositories/invoice_repository.h"

#include "core/app_database/open_connection.h"
#include "tests/support/fake_host.h"
#include "tests/support/sql_statements.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Now is 15 June 2026, noon local time.
const QDateTime kNow(QDate(2026, 6, 15), QTime(12, 0));

// Noon keeps the stored second well inside the intended local day.
qint64 secondsAt(const QDate &day)
{
    return QDateTime(day, QTime(12, 0)).toSecsSinceEpoch();
}

struct Row {
    const char *id;
    const char *status;
    QDate due;
    QDate updated;
    double amountDue;
    double amountPaid;
};

class InvoiceRepositoryTest : public testing::Test
{
protected:
    // The client is Acme Signs in each row and the number is INV- plus the id, which is what the
    // search test looks for.
    void insert(const Row &row)
    {
        waitForTask(oz::test::execute(database->connection(), 
            {"INSERT INTO invoices (id, invoice_number, client_id, client_name, status, issue_date, due_date, organization_id, "
             "created_by_id, amount_due, amount_paid, updated_at) VALUES (?, ?, 'c', 'Acme Signs', ?, 0, ?, 'o', 'u', ?, ?, ?)",
             {QString::fromLatin1(row.id), QStringLiteral("INV-") + QString::fromLatin1(row.id), QString::fromLatin1(row.status),
              secondsAt(row.due), row.amountDue, row.amountPaid, secondsAt(row.updated)}}));
    }

    // Declared first, so the fixed time is in force before the database and repository are built
    // and until they are gone.
    tk::FakeClock clock{kNow};
    FakeHost host;
    std::shared_ptr<AppDatabase> database = std::make_shared<AppDatabase>(openConnection());
    InvoiceRepository repo{database};
};

TEST_F(InvoiceRepositoryTest, AnEmptyDatabaseGivesZeroFigures)
{
    EXPECT_EQ(waitForTask(repo.getDashboardStats()), InvoiceDashboardStats{});
}

TEST_F(InvoiceRepositoryTest, OutstandingOverdueAndPaidThisMonth)
{
    const QDate future(2026, 7, 1);
    const QDate past(2026, 6, 1);
    const std::vector<Row> rows{
        {"sent_past_due", "sent", past, past, 100, 0},            // outstanding and overdue
        {"overdue_due_later", "overdue", future, past, 40, 0},    // outstanding only
        {"draft", "draft", future, past, 7, 0},                   // drafts are owed too
        {"cancelled", "cancelled", past, past, 1000, 0},          // never owed
        {"paid_this_month", "paid", past, QDate(2026, 6, 2), 0, 250},
        {"paid_last_month", "paid", past, QDate(2026, 5, 30), 0, 30},
        {"paid_a_year_ago", "paid", past, QDate(2025, 6, 10), 0, 60},
    };
    for (const Row &row : rows)
        insert(row);
    // Outstanding is 100 + 40 + 7 = 147. Overdue needs a due date in the past, so the row marked
    // overdue but due on 1 July is left out. Paid this month goes by the update date with its
    // year, which leaves out June 2025. The count takes in all seven rows, cancelled included.
    const InvoiceDashboardStats expected{
        .totalOutstanding = 147, .totalOverdue = 100, .totalPaidThisMonth = 250, .draftCount = 1, .invoiceCount = 7};
    EXPECT_EQ(waitForTask(repo.getDashboardStats()), expected);
}

TEST_F(InvoiceRepositoryTest, SearchIgnoresCaseButKeepsBlanks)
{
    insert({"1", "sent", kNow.date(), kNow.date(), 1, 0});
    insert({"2", "paid", kNow.date(), kNow.date(), 1, 0});
    const std::vector<Invoice> all = waitForTask(database->selectInvoices());
    EXPECT_EQ(InvoiceRepository::filter(all, QStringLiteral("acme"), std::nullopt).size(), 2u);
    EXPECT_EQ(InvoiceRepository::filter(all, QStringLiteral("inv-2"), std::nullopt).size(), 1u);
    // The trailing blank is part of the search: "acme " is found inside Acme Signs, "signs " is
    // not, since the name ends there.
    EXPECT_EQ(InvoiceRepository::filter(all, QStringLiteral("acme "), std::nullopt).size(), 2u);
    EXPECT_EQ(InvoiceRepository::filter(all, QStringLiteral("signs "), std::nullopt).size(), 0u);
    EXPECT_EQ(InvoiceRepository::filter(all, QString(), InvoiceStatus::paid).size(), 1u);
}

} // namespace
} // namespace oz::test
