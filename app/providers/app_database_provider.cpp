#include "providers/app_database_provider.h"

#include "core/app_database/open_connection.h"

namespace oz {
namespace {

std::shared_ptr<AppDatabase> buildAppDatabase(tk::Ref ref)
{
    auto database = std::make_shared<AppDatabase>(openConnection());
    ref.onDispose([database] {
        // Closing stops new statements at once; the task finishes by itself once the worker
        // has ended, and cannot fail.
        (void)database->close();
    });
    return database;
}

} // namespace

const tk::Provider<std::shared_ptr<AppDatabase>> appDatabaseProvider{&buildAppDatabase, {.name = "appDatabaseProvider"}};

} // namespace oz
