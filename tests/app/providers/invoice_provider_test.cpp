/*
 * Checks the invoice list and the dashboard figures over rows written straight into the app
 * database. Both rows are inserted before the list is first read; after that, the filter and
 * search providers are what changes.
 */
#include "providers/invoice_provider.h"

#include "providers/app_database_provider.h"
#include "tests/app/providers/provider_settle.h"
#include "tests/support/fake_host.h"
#include "tests/support/sql_statements.h"
#include "tests/support/wait_for.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

TEST(InvoiceProviders, TheListFollowsTheSearchAndTheStatusFilter)
{
    FakeHost host;
    tk::ProviderContainer container;
    const std::shared_ptr<AppDatabase> database = container.read(appDatabaseProvider);
    for (const char *status : {"sent", "paid"}) {
        // The status also serves as id and as number suffix: "sent" becomes id sent, number
        // INV-sent.
        waitForTask(oz::test::execute(database->connection(), 
            {"INSERT INTO invoices (id, invoice_number, client_id, client_name, status, issue_date, due_date, organization_id, "
             "created_by_id) VALUES (?, ?, 'c', 'Acme Signs', ?, 0, 0, 'o', 'u')",
             {QString::fromLatin1(status), QStringLiteral("INV-") + QString::fromLatin1(status), QString::fromLatin1(status)}}));
    }
    const auto &all = settled(container, invoicesStreamProvider);
    ASSERT_TRUE(all.value());
    EXPECT_EQ(all.value()->size(), 2u);

    container.notifier(invoiceFilterProvider).set(InvoiceStatus::paid);
    // Read without settling, so the narrowed list has to be there at once.
    EXPECT_EQ(container.read(invoicesStreamProvider).value()->size(), 1u);
    container.notifier(invoiceFilterProvider).set(std::nullopt);
    // Lower case on purpose: inv-sent has to find INV-sent.
    container.notifier(invoiceSearchProvider).set(QStringLiteral("inv-sent"));
    ASSERT_EQ(container.read(invoicesStreamProvider).value()->size(), 1u);
    EXPECT_EQ(container.read(invoicesStreamProvider).value()->front().id, "sent");

    const auto &stats = settled(container, dashboardStatsProvider);
    ASSERT_TRUE(stats.value());
    // The search is still set here, yet both invoices count.
    EXPECT_EQ(stats.value()->invoiceCount, 2);
}

} // namespace
} // namespace oz::test
