// The material reports' computation over what a busy organization holds: 100,000 stock
// movements (nine in ten stock-outs, spread over fourteen months, one in three without a
// project) of 2,000 materials and 200 projects, for the whole year and for one material.
#include "core/models/material_reports.h"

#include <toolkit/async/process_setup.h>

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// The generators below share these counts through their ids: transactions name materials "m0" to
// "m1999", which benchMaterials makes. With 100,000 transactions each material gets exactly 50.
constexpr int kBenchMaterials = 2'000;
constexpr int kBenchProjects = 200;
constexpr int kBenchTransactions = 100'000;

// Materials differ only in id, name and barcode; stock and minimum level are the same for all of
// them.
std::vector<oz::MaterialModel> benchMaterials()
{
    std::vector<oz::MaterialModel> materials;
    for (int number = 0; number < kBenchMaterials; ++number)
        materials.push_back(oz::MaterialModel::fromJson(tk::Json{{"id", "m" + std::to_string(number)},
                                                                 {"name", "material " + std::to_string(number)},
                                                                 {"measureType", "running_meter"},
                                                                 {"currentStock", "10"},
                                                                 {"minStockLevel", "2"},
                                                                 {"organizationId", "o1"},
                                                                 {"createdById", "u1"},
                                                                 {"createdAt", "2025-01-01T09:00:00Z"},
                                                                 {"updatedAt", "2025-01-01T09:00:00Z"},
                                                                 {"barcode", "MAT-" + std::to_string(number)}}));
    return materials;
}

std::vector<oz::ProjectRow> benchProjects()
{
    std::vector<oz::ProjectRow> projects;
    for (int number = 0; number < kBenchProjects; ++number) {
        const std::string id = std::to_string(number);
        tk::Json clients = tk::Json::array();
        // Every fourth project has an empty client list. The other 150 share 30 clients, so
        // projects 1, 31 and 61 all belong to "c1".
        if (number % 4 != 0)
            clients.push_back({{"id", "c" + std::to_string(number % 30)}, {"name", "Client " + std::to_string(number % 30)},
                               {"description", ""}, {"createdAt", "2025-01-01T09:00:00Z"}});
        projects.push_back(oz::makeProjectRow(oz::Project::fromJson(tk::Json{{"id", "p" + id},
                                                                           {"name", "Project " + id},
                                                                           {"status", "Pending"},
                                                                           {"priority", 0},
                                                                           {"color", "#2563EB"},
                                                                           {"createdAt", "2025-01-01T09:00:00Z"},
                                                                           {"dateStarted", "2025-01-01T09:00:00Z"},
                                                                           {"tasksCount", 0},
                                                                           {"clients", clients}})));
    }
    return projects;
}

std::vector<oz::StockTransaction> benchTransactions()
{
    // Dates count back from the present, so the share of transactions inside the twelve-month
    // period stays the same whenever the benchmark runs.
    const oz::DateTime now = oz::DateTime::nowUtc();
    std::vector<oz::StockTransaction> transactions;
    transactions.reserve(kBenchTransactions);
    for (int number = 0; number < kBenchTransactions; ++number) {
        oz::StockTransaction transaction;
        transaction.id = QStringLiteral("t%1").arg(number);
        transaction.materialId = QStringLiteral("m%1").arg(number % kBenchMaterials);
        // The material count is a multiple of 10, so the type goes with the material: those whose
        // number ends in 0 have only stock-ins, all others only stock-outs. A count that is not
        // such a multiple would mix them.
        transaction.type = number % 10 == 0 ? oz::TransactionType::stockIn : oz::TransactionType::stockOut;
        // Quantities run from 0.5 to 96.5.
        transaction.quantity = 0.5 + number % 97;
        // The ids repeat every 210 transactions, a multiple of 3, so the skipped thirds always hit
        // the same ids: "p0", "p3" and so on are never used. Of the 140 ids that occur, 7 lie from
        // "p200" up and match no project in the list.
        if (number % 3 != 0)
            transaction.projectId = QStringLiteral("p%1").arg(number % (kBenchProjects + 10)); // some not held
        // Steps back one hour per transaction and starts again at the present after 10,080 hours,
        // or 420 days. The list is therefore not in date order overall, and its oldest entries lie
        // beyond the twelve months asked for.
        transaction.createdAt = now - std::chrono::hours(number % (14 * 30 * 24));
        transactions.push_back(std::move(transaction));
    }
    return transactions;
}

// All input is made before the loop, so only computeReports is timed.
void ComputeReports(benchmark::State &state)
{
    const std::vector<oz::MaterialModel> materials = benchMaterials();
    const std::vector<oz::ProjectRow> projects = benchProjects();
    const std::vector<oz::StockTransaction> transactions = benchTransactions();
    // "m7" has 50 transactions, all stock-outs, so the filtered run still has consumption to
    // report. A material number ending in 0 would give it none.
    const QString materialFilter = state.range(0) == 0 ? oz::kAllItemsValue : QStringLiteral("m7");
    for (auto _ : state) {
        oz::ReportsData report = oz::computeReports(materials, projects, transactions, materialFilter, oz::kAllItemsValue,
                                                    oz::ConsumptionPeriod::months12);
        benchmark::DoNotOptimize(report);
    }
}

} // namespace

// 0: every material; 1: one material.
BENCHMARK(ComputeReports)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Set up before the application object and before any of the input is allocated. Initialize
    // then reads the benchmark flags, so it has to come before the run for a filter on the command
    // line to take effect.
    tk::setUpProcess();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
