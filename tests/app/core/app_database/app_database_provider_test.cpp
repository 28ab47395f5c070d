/*
 * Follows one AppDatabase through the life of the ProviderContainer it is read from: created
 * unopened, opened by its first query, closed when the container goes. A second container then
 * gets a separate database object.
 */
#include "providers/app_database_provider.h"

#include "core/app_database/open_connection.h"
#include "tests/support/fake_host.h"
#include "tests/support/wait_for.h"
#include "toolkit/sql/sql_error.h"
#include "toolkit/state/provider_container.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace oz {
namespace {

using State = tk::sql::Connection::State;
using oz::test::waitForTask;

TEST(AppDatabaseProvider, OpensTheFileAtTheFirstReadAndClosesWithTheScope)
{
    test::FakeHost host;
    const QString file = QDir(host.documentsPath()).filePath(kAppDatabaseFileName);
    auto scope = std::make_unique<tk::ProviderContainer>();
    const std::shared_ptr<AppDatabase> database = scope->read(appDatabaseProvider);
    // Pending events run first, so an open queued by the read would show up in the checks below.
    QCoreApplication::processEvents();
    EXPECT_EQ(database->connection().state(), State::NotOpened);
    EXPECT_FALSE(QFileInfo::exists(file));

    EXPECT_TRUE(waitForTask(database->selectInvoices()).empty());
    EXPECT_EQ(database->connection().state(), State::Open);
    EXPECT_EQ(scope->read(appDatabaseProvider), database);

    // The test's own shared_ptr keeps the object alive, so Closed comes from the end of the
    // container and not from the database's destructor.
    scope.reset();
    EXPECT_EQ(database->connection().state(), State::Closed);
    EXPECT_THROW(waitForTask(database->selectInvoices()), tk::sql::SqlError);

    // The next session has a database of its own on the same file.
    tk::ProviderContainer next;
    const std::shared_ptr<AppDatabase> again = next.read(appDatabaseProvider);
    EXPECT_NE(again, database);
    EXPECT_EQ(again->connection().state(), State::NotOpened);
    EXPECT_TRUE(waitForTask(again->selectInvoices()).empty());
}

} // namespace
} // namespace oz
