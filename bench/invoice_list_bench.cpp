// The accounts dashboard's invoice list on a local database of 100,000 invoices: a full read
// through AppDatabase (what every watch emission costs) against two floors on the same query:
// raw sqlite3 stepping, every column read by index and nothing built, and raw stepping that
// builds the same Invoice values by hand (the texts, the four local date-times). Reports rows
// per second; the ratios of AppDatabase to each floor are the figures to watch.
#include "core/app_database/app_database.h"
#include "toolkit/async/process_setup.h"
#include "tests/support/wait_for.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

namespace {

// Times three ways of reading the same invoices, newest first, from one temporary database file.
// The fixture creates and fills the file through AppDatabase; the two raw benchmarks then open it
// by path with a read-only connection of their own, while the third asks AppDatabase itself. Each
// adds up the rows it read and reports them as a rate over wall time, so the figures can be set
// side by side. The fixture needs a running application, because filling it waits on a task, and
// its database is closed before the application goes.
constexpr int kInvoiceCount = 100'000;
// The star matters: the benchmark that builds invoices by hand reads columns by position, so it
// relies on the table's column order.
const char *const kNewestFirst = "SELECT * FROM invoices ORDER BY created_at DESC";

// Member order counts. The file path is computed from the folder, and destruction runs in reverse,
// so the database goes before the folder is removed.
struct Fixture {
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("bench_invoices.db"));
    std::unique_ptr<oz::AppDatabase> database;
};

Fixture &fixture()
{
    // A static local, so the rows are inserted once, on the first call, and later calls return the
    // same fixture.
    static Fixture made = [] {
        Fixture fresh;
        fresh.database = std::make_unique<oz::AppDatabase>(
            std::make_unique<tk::sql::Connection>(tk::sql::Connection::fixedPath(fresh.file)));
        oz::test::waitForTask(fresh.database->connection().run([](tk::sql::Session &session) {
            const char *const statuses[] = {"draft", "sent", "paid", "partiallyPaid", "overdue", "cancelled"};
            // One transaction around all the inserts; otherwise SQLite would commit 100,000 times.
            session.execute({"BEGIN"});
            for (int i = 0; i < kInvoiceCount; ++i) {
                // Address, tax registration, the three tax and discount columns and terms are left
                // to the table's defaults. The amounts agree: index 2 has total 1052, paid 200 and
                // due 852. The times are summed as int before widening, which holds up to nearly
                // five million rows. Creation times are a minute apart, so the newest-first order
                // has no ties.
                session.execute(
                    {"INSERT INTO invoices (id, invoice_number, client_id, client_name, client_email, status, issue_date, "
                     "due_date, subtotal, total_amount, amount_paid, amount_due, notes, organization_id, created_by_id, "
                     "created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'org-1', 'user-1', ?, ?)",
                     {QStringLiteral("inv-%1").arg(i), QStringLiteral("INV-%1").arg(i, 6, 10, QLatin1Char('0')),
                      QStringLiteral("client-%1").arg(i % 500), QStringLiteral("Client %1 Signs LLC").arg(i % 500),
                      QStringLiteral("billing%1@client.example").arg(i % 500), QString::fromLatin1(statuses[i % 6]),
                      qint64(1'700'000'000 + i * 60), qint64(1'702'000'000 + i * 60), 1000.0 + i % 97, 1050.0 + i % 97,
                      double(i % 3) * 100, 1050.0 + i % 97 - double(i % 3) * 100, QStringLiteral("Net 30"),
                      qint64(1'700'000'000 + i * 60), qint64(1'700'000'000 + i * 90)}});
            }
            session.execute({"COMMIT"});
        }), std::chrono::minutes(5));
        return fresh;
    }();
    return made;
}

void BM_RawSqliteStep(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(fixture().file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::int64_t rows = 0;
    for (auto _ : state) {
        // Prepared and finalized within each iteration, so compiling the query is part of the
        // measured read.
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, kNewestFirst, -1, &statement, nullptr);
        const int columns = sqlite3_column_count(statement);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                // Asking for the stored type first means each value is read without conversion.
                // NULL falls to the default and is skipped.
                switch (sqlite3_column_type(statement, c)) {
                case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(statement, c)); break;
                case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(statement, c)); break;
                case SQLITE_TEXT: benchmark::DoNotOptimize(sqlite3_column_text(statement, c)); break;
                default: break;
                }
            }
            ++rows;
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    state.counters["rows/s"] = benchmark::Counter(double(rows), benchmark::Counter::kIsRate);
    // Inverting the rate gives time per row, and the value itself is in seconds: 100,000 rows in
    // half a second give 200,000 rows per second and 0.000005 here, which is 5 microseconds.
    state.counters["us/row"] = benchmark::Counter(double(rows), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Keeps NULL apart from empty text: NULL gives no value, empty text an empty string. The bytes are
// copied into the QString because SQLite's buffer does not outlive the next step.
std::optional<QString> optionalText(sqlite3_stmt *statement, int column)
{
    if (sqlite3_column_type(statement, column) == SQLITE_NULL)
        return std::nullopt;
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                             sqlite3_column_bytes(statement, column));
}

// Only for columns that hold a value in every row, since the optional is dereferenced without a
// check. The fixture fills each column read this way.
QString text(sqlite3_stmt *statement, int column)
{
    return *optionalText(statement, column);
}

// Takes whole seconds since the epoch, as the fixture stores them: 1,700,000,000 is 22:13:20 UTC
// on 14 November 2023, shown in the machine's zone.
QDateTime localTime(sqlite3_stmt *statement, int column)
{
    return QDateTime::fromSecsSinceEpoch(sqlite3_column_int64(statement, column), Qt::LocalTime);
}

void BM_RawSqliteBuildingInvoices(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(fixture().file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::int64_t rows = 0;
    for (auto _ : state) {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, kNewestFirst, -1, &statement, nullptr);
        // Declared inside the loop, so growing the list and freeing it are timed too, as they are
        // for the list AppDatabase returns.
        std::vector<oz::Invoice> invoices;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // The positions follow the table's columns, including those the fixture left out. A
            // column added anywhere but at the end shifts the numbers after it.
            invoices.push_back(oz::Invoice{
                .id = text(statement, 0),
                .invoiceNumber = text(statement, 1),
                .clientId = text(statement, 2),
                .clientName = text(statement, 3),
                .clientEmail = optionalText(statement, 4),
                .clientAddress = optionalText(statement, 5),
                .clientTrn = optionalText(statement, 6),
                .status = oz::invoiceStatusFromName(text(statement, 7)).value_or(oz::InvoiceStatus::draft),
                .issueDate = localTime(statement, 8),
                .dueDate = localTime(statement, 9),
                .subtotal = sqlite3_column_double(statement, 10),
                .taxRate = sqlite3_column_double(statement, 11),
                .taxAmount = sqlite3_column_double(statement, 12),
                .discountAmount = sqlite3_column_double(statement, 13),
                .totalAmount = sqlite3_column_double(statement, 14),
                .amountPaid = sqlite3_column_double(statement, 15),
                .amountDue = sqlite3_column_double(statement, 16),
                .notes = optionalText(statement, 17),
                .terms = optionalText(statement, 18),
                .organizationId = text(statement, 19),
                .createdById = text(statement, 20),
                .createdAt = localTime(statement, 21),
                .updatedAt = localTime(statement, 22),
            });
        }
        sqlite3_finalize(statement);
        rows += std::int64_t(invoices.size());
    }
    sqlite3_close(db);
    state.counters["rows/s"] = benchmark::Counter(double(rows), benchmark::Counter::kIsRate);
    state.counters["us/row"] = benchmark::Counter(double(rows), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_AppDatabaseFullRead(benchmark::State &state)
{
    // Must ask for the same order as kNewestFirst, or the ratios to the raw reads would compare
    // different queries.
    const tk::sql::OrderingTerm newestFirst{QStringLiteral("created_at"), tk::sql::OrderingTerm::Mode::Descending};
    std::int64_t rows = 0;
    for (auto _ : state) {
        const std::vector<oz::Invoice> invoices =
            oz::test::waitForTask(fixture().database->selectInvoices(newestFirst), std::chrono::minutes(2));
        rows += std::int64_t(invoices.size());
    }
    state.counters["rows/s"] = benchmark::Counter(double(rows), benchmark::Counter::kIsRate);
    state.counters["us/row"] = benchmark::Counter(double(rows), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Real time is needed because AppDatabase reads on a worker: the main thread's CPU time would
// leave that work out, and the rates would not compare.
BENCHMARK(BM_RawSqliteStep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawSqliteBuildingInvoices)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AppDatabaseFullRead)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // As the program does at its start, so rows are made, converted to local time and freed at
    // the program's cost.
    tk::setUpProcess();
    // The database's worker hands its results back through the event loop.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Filled here so that the inserts happen before the first benchmark starts.
    fixture();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The database's worker ends through the event loop, so it closes while the application lives.
    fixture().database.reset();
    return 0;
}
