#include "core/models/material_reports.h"

#include "core/wire/date_time.h"

#include <algorithm>
#include <numeric>

namespace oz {
namespace {

// A month as a single number: year × 12 + (month − 1), so months before a January carry into
// the year before by plain subtraction.
int reportMonthIndex(int year, int month)
{
    return year * 12 + month - 1;
}

template<class Summary>
void sortReportSummariesByTotal(std::vector<Summary> &summaries)
{
    std::ranges::stable_sort(summaries, std::greater<>(), &Summary::total);
}

// Groups the selection's stock-outs that have a project under a label, in order of first
// appearance.
template<class Summary, class LabelOf, class MakeSummary>
std::vector<Summary> reportGroupsBy(const std::vector<const StockTransaction *> &selection, LabelOf labelOf, MakeSummary make)
{
    std::vector<Summary> groups;
    QHash<QString, std::size_t> positions;
    for (const StockTransaction *transaction : selection) {
        if (!transaction->projectId)
            continue;
        const QString label = labelOf(*transaction->projectId);
        auto position = positions.constFind(label);
        if (position == positions.constEnd()) {
            position = positions.insert(label, groups.size());
            groups.push_back(make(*transaction->projectId, label));
        }
        groups[*position].perMaterial.add(transaction->materialId, transaction->quantity);
    }
    for (Summary &group : groups)
        group.total = group.perMaterial.total();
    sortReportSummariesByTotal(groups);
    return groups;
}

} // namespace

int monthsOf(ConsumptionPeriod period)
{
    switch (period) {
    case ConsumptionPeriod::months3:
        return 3;
    case ConsumptionPeriod::months6:
        return 6;
    case ConsumptionPeriod::months12:
        return 12;
    }
    return 12;
}

QString labelOf(ConsumptionPeriod period)
{
    return QStringLiteral("Last %1 months").arg(monthsOf(period));
}

void QuantityByMaterial::add(const QString &materialId, double quantity)
{
    const auto held = m_positions.constFind(materialId);
    if (held != m_positions.constEnd()) {
        m_entries[std::size_t(*held)].second += quantity;
        return;
    }
    m_positions.insert(materialId, qsizetype(m_entries.size()));
    m_entries.emplace_back(materialId, quantity);
}

double QuantityByMaterial::total() const
{
    return std::accumulate(m_entries.begin(), m_entries.end(), 0.0, [](double sum, const auto &entry) { return sum + entry.second; });
}

double QuantityByMaterial::of(const QString &materialId) const
{
    const auto held = m_positions.constFind(materialId);
    return held == m_positions.constEnd() ? 0.0 : m_entries[std::size_t(*held)].second;
}

ReportsData computeReports(const std::vector<MaterialModel> &materials, const std::vector<ProjectRow> &projects,
                           const std::vector<StockTransaction> &transactions, const QString &materialFilter,
                           const QString &projectFilter, ConsumptionPeriod period)
{
    const int months = monthsOf(period);
    const DateTime::Fields today = DateTime::now().fields();
    const int currentMonth = reportMonthIndex(today.year, today.month);
    const int firstMonth = currentMonth - (months - 1);
    const DateTime start = DateTime::local({.year = firstMonth / 12, .month = firstMonth % 12 + 1, .day = 1});

    std::vector<const StockTransaction *> selection;
    for (const StockTransaction &transaction : transactions) {
        if (transaction.type != TransactionType::stockOut || transaction.createdAt.isBefore(start))
            continue;
        if (materialFilter != kAllItemsValue && transaction.materialId != materialFilter)
            continue;
        if (projectFilter != kAllItemsValue && transaction.projectId != projectFilter)
            continue;
        selection.push_back(&transaction);
    }

    ReportsData report;
    report.months.resize(std::size_t(months));
    for (int offset = 0; offset < months; ++offset) {
        report.months[std::size_t(offset)].year = (firstMonth + offset) / 12;
        report.months[std::size_t(offset)].month = (firstMonth + offset) % 12 + 1;
    }
    QHash<QString, std::pair<double, int>> byMaterial;
    for (const StockTransaction *transaction : selection) {
        // The time's own kind: a server time with a zone is read by its UTC calendar.
        const DateTime::Fields created = transaction->createdAt.fields();
        const int offset = reportMonthIndex(created.year, created.month) - firstMonth;
        if (offset >= 0 && offset < months)
            report.months[std::size_t(offset)].perMaterial.add(transaction->materialId, transaction->quantity);
        auto &[sum, count] = byMaterial[transaction->materialId];
        sum += transaction->quantity;
        ++count;
        report.totalQty += transaction->quantity;
    }
    report.eventCount = int(selection.size());

    for (const MaterialModel &material : materials) {
        if (!material.id)
            continue;
        const auto summed = byMaterial.constFind(*material.id);
        if (summed == byMaterial.constEnd())
            continue;
        const auto [total, count] = *summed;
        report.materials.push_back({.material = material, .total = total, .jobCount = count, .avgPerJob = count < 1 ? 0.0 : total / count});
        byMaterial.erase(summed); // a repeated id is summarised once
    }
    sortReportSummariesByTotal(report.materials);

    QHash<QString, const Project *> projectById;
    for (const ProjectRow &project : projects)
        if (project && !projectById.contains(project->id()))
            projectById.insert(project->id(), project.get()); // the first of one id
    const auto heldProject = [&](const QString &projectId) { return projectById.value(projectId, nullptr); };

    report.projects = reportGroupsBy<ReportProjectSummary>(
        selection, [](const QString &projectId) { return projectId; },
        [&](const QString &projectId, const QString &) {
            const Project *project = heldProject(projectId);
            return ReportProjectSummary{.projectId = projectId,
                                        .name = project ? project->name : kUnknownProjectName,
                                        .color = project ? project->color : kUnknownProjectColor};
        });
    report.clients = reportGroupsBy<ReportClientSummary>(
        selection,
        [&, labels = QHash<QString, QString>()](const QString &projectId) mutable {
            auto label = labels.constFind(projectId);
            if (label == labels.constEnd()) {
                const Project *project = heldProject(projectId);
                const QString names = project ? project->clientNames() : QString();
                label = labels.insert(projectId, names.isEmpty() ? kUnassignedClientName : names);
            }
            return *label;
        },
        [](const QString &, const QString &label) { return ReportClientSummary{.name = label}; });

    std::vector<const StockTransaction *> largest = selection;
    const std::size_t kept = std::min(largest.size(), ReportsData::kTopJobCount);
    std::ranges::partial_sort(largest, largest.begin() + std::ptrdiff_t(kept),
                              [](const StockTransaction *a, const StockTransaction *b) { return a->quantity > b->quantity; });
    report.topJobs.reserve(kept);
    for (std::size_t position = 0; position < kept; ++position)
        report.topJobs.push_back(*largest[position]);
    return report;
}

} // namespace oz
