#pragma once
// The material consumption report: how much of each material left the stock in each calendar
// month of a period, per material, per project and per client, and the largest single
// stock-outs. It is computed on this computer from the materials, projects and stock
// transactions already held, reading the clock once, and adds quantities as plain numbers,
// whatever the materials' units.
//
//   const ReportsData report = computeReports(state.materials, projects, state.transactions,
//                                             kAllItemsValue, kAllItemsValue, ConsumptionPeriod::months12);
#include "core/models/material_model.h"
#include "core/models/project_row.h"
#include "core/models/record_color.h"
#include "core/models/stock_transaction.h"

#include <QtCore/QString>

#include <utility>
#include <vector>

namespace oz {

// The material filter's and the project filter's value for "no filter"; no id equals it.
inline const QString kAllItemsValue = QStringLiteral("-0xx0");

// The reporting window: the current calendar month and the whole months before it.
enum class ConsumptionPeriod { months3, months6, months12 };

[[nodiscard]] int monthsOf(ConsumptionPeriod period);
// "Last 3 months", "Last 6 months", "Last 12 months".
[[nodiscard]] QString labelOf(ConsumptionPeriod period);
inline constexpr ConsumptionPeriod kConsumptionPeriods[] = {ConsumptionPeriod::months3, ConsumptionPeriod::months6,
                                                            ConsumptionPeriod::months12};

// Quantities summed per material id, in the order the ids first came.
class QuantityByMaterial final
{
public:
    QuantityByMaterial() = default;
    explicit QuantityByMaterial(std::vector<std::pair<QString, double>> entries) : m_entries(std::move(entries)) {}

    [[nodiscard]] const std::vector<std::pair<QString, double>> &entries() const { return m_entries; }
    [[nodiscard]] double total() const;
    // 0 for an id without an entry.
    [[nodiscard]] double of(const QString &materialId) const;

private:
    std::vector<std::pair<QString, double>> m_entries;
};

struct ReportMonthBucket {
    int year = 0;
    int month = 1; // 1 to 12
    QuantityByMaterial perMaterial;

    [[nodiscard]] double total() const { return perMaterial.total(); }
};

struct ReportMaterialSummary {
    MaterialModel material;
    double total = 0;
    int jobCount = 0;
    double avgPerJob = 0; // 0 when there is no job
};

struct ReportProjectSummary {
    QString projectId;
    QString name;  // "Unknown Project" when no held project has the id
    RecordColor color; // #94A3B8 then
    double total = 0;
    QuantityByMaterial perMaterial;
};

struct ReportClientSummary {
    QString name; // the project's client names, or "Internal / Unassigned"
    double total = 0;
    QuantityByMaterial perMaterial;
};

// The summaries are ordered by total, largest first; the top jobs by quantity. Its records are
// copies of the held ones, whose texts they share.
struct ReportsData {
    std::vector<ReportMonthBucket> months; // oldest first, as many as the period's months
    std::vector<ReportMaterialSummary> materials;
    std::vector<ReportProjectSummary> projects;
    std::vector<ReportClientSummary> clients;
    std::vector<StockTransaction> topJobs; // at most kTopJobCount
    double totalQty = 0;
    int eventCount = 0;

    static constexpr std::size_t kTopJobCount = 20;
};

inline const QString kUnknownProjectName = QStringLiteral("Unknown Project");
inline constexpr RecordColor kUnknownProjectColor{0xFF94A3B8u};
inline const QString kUnassignedClientName = QStringLiteral("Internal / Unassigned");

// The stock-outs created since local midnight of the 1st of the period's first month, of the
// filtered material and then of the filtered project (kAllItemsValue: all). A stock-out falls in
// the month of its creation time as the server gave it: a time with a zone by its UTC date, one
// without by the local date; one dated after the current month counts everywhere but in the months.
[[nodiscard]] ReportsData computeReports(const std::vector<MaterialModel> &materials, const std::vector<ProjectRow> &projects,
                                         const std::vector<StockTransaction> &transactions, const QString &materialFilter,
                                         const QString &projectFilter, ConsumptionPeriod period);

} // namespace oz
