/*
 * Computes the consumption report from stock-out transactions. computeReports first selects the
 * transactions that fit the period and filters, then walks the selection once, adding quantities
 * per month, project, client and material. ReportSlots turns texts into small indexes so that
 * these sums can live in plain vectors, and ReportSlotTotals keeps one such set of sums. The
 * summaries are built from the slots afterwards and sorted by total, largest first. Slots follow
 * the order of the transactions, which therefore decides the order of entries with equal totals
 * among projects and clients.
 */
#include "core/models/material_reports.h"

#include "core/wire/date_time.h"

#include <QtCore/QHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_map>

namespace oz {
namespace {

// A month as a single number: year × 12 + (month − 1), so months before a January carry into
// the year before by plain subtraction.
int reportMonthIndex(int year, int month)
{
    // January 2024 is 24288; one less is 24287, which splits back into year 24287 / 12 = 2023 and
    // month 24287 % 12 + 1 = 12.
    return year * 12 + month - 1;
}

// A cheap hash of a short text, for ReportSlots: ids are a few characters long, and Qt's own
// string hash was most of the computation's time.
struct ReportTextHash {
    std::size_t operator()(QStringView text) const noexcept
    {
        std::size_t hash = 14695981039346656037ULL;
        for (QChar unit : text) {
            // Mixing in the unit before multiplying makes the order of the characters count. The
            // product may exceed the type; unsigned arithmetic wraps around by definition.
            hash ^= unit.unicode();
            hash *= 1099511628211ULL;
        }
        return hash;
    }
};

// Small numbers for the texts of one computation (material ids, project ids, client labels),
// handed out in order of first appearance, so each text is hashed once per stock-out at most.
class ReportSlots
{
public:
    // The texts "a", "b", "a" get the slots 0, 1, 0. A new slot is always the current count, so
    // slots have no gaps and can index vectors directly.
    int slotOf(const QString &text)
    {
        const auto held = m_slots.find(QStringView(text));
        if (held != m_slots.end())
            return held->second;
        // The text has to be stored before its view becomes a key, because the key must point at
        // characters that m_texts keeps alive.
        m_texts.push_back(text);
        // The view reads the shared text's own buffer, which moving the vector's strings keeps.
        m_slots.emplace(QStringView(m_texts.back()), int(m_texts.size()) - 1);
        return int(m_texts.size()) - 1;
    }
    // The reference points into the vector, so a later slotOf that adds a text can invalidate it.
    [[nodiscard]] const QString &textOf(int slot) const { return m_texts[std::size_t(slot)]; }
    [[nodiscard]] int count() const { return int(m_texts.size()); }
    // The slot of a text, or -1 when it has none.
    [[nodiscard]] int find(const QString &text) const
    {
        // Unlike slotOf this adds nothing, so looking up a material without consumption does not
        // create a slot for it.
        const auto held = m_slots.find(QStringView(text));
        return held == m_slots.end() ? -1 : held->second;
    }

private:
    // The keys are views into the strings of m_texts, so those strings must not be changed or
    // removed while the map is in use.
    std::unordered_map<QStringView, int, ReportTextHash> m_slots;
    std::vector<QString> m_texts;
};

// Sums by material slot, remembering the order in which the slots first came. A slot not
// added to yet holds NaN, so one look at one array tells both.
class ReportSlotTotals
{
public:
    void add(int slot, double quantity)
    {
        // A first add to slot 2 grows the array to three entries and leaves slots 0 and 1 as NaN,
        // meaning not added to yet.
        if (std::size_t(slot) >= m_sums.size())
            m_sums.resize(std::size_t(slot) + 1, std::numeric_limits<double>::quiet_NaN());
        double &sum = m_sums[std::size_t(slot)];
        // The NaN must be replaced by 0 before adding, or the sum would stay NaN. This branch runs
        // on a slot's first add, which keeps each slot once in m_order.
        if (std::isnan(sum)) {
            sum = 0;
            m_order.push_back(slot);
        }
        sum += quantity;
    }

    [[nodiscard]] QuantityByMaterial toQuantities(const ReportSlots &materials) const
    {
        std::vector<std::pair<QString, double>> entries;
        entries.reserve(m_order.size());
        // Only slots that were added to are listed, so the NaN entries never reach the result.
        for (int slot : m_order)
            entries.emplace_back(materials.textOf(slot), m_sums[std::size_t(slot)]);
        return QuantityByMaterial(std::move(entries));
    }

private:
    std::vector<double> m_sums;
    std::vector<int> m_order;
};

template<class Summary>
void sortReportSummariesByTotal(std::vector<Summary> &summaries)
{
    // A stable sort keeps entries with equal totals in the order they were built, so the same
    // input gives the same report.
    std::ranges::stable_sort(summaries, std::greater<>(), &Summary::total);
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
    // Only a value outside the enumerators gets here, and it is treated as the longest period.
    return 12;
}

QString labelOf(ConsumptionPeriod period)
{
    return QStringLiteral("Last %1 months").arg(monthsOf(period));
}

double QuantityByMaterial::total() const
{
    return std::accumulate(m_entries.begin(), m_entries.end(), 0.0, [](double sum, const auto &entry) { return sum + entry.second; });
}

double QuantityByMaterial::of(const QString &materialId) const
{
    // A linear search; a material that is not in the list counts as 0, not as an error.
    const auto entry = std::ranges::find(m_entries, materialId, &std::pair<QString, double>::first);
    return entry == m_entries.end() ? 0.0 : entry->second;
}

ReportsData computeReports(const std::vector<MaterialModel> &materials, const std::vector<ProjectRow> &projects,
                           const std::vector<StockTransaction> &transactions, const QString &materialFilter,
                           const QString &projectFilter, ConsumptionPeriod period)
{
    const int months = monthsOf(period);
    const DateTime::Fields today = DateTime::now().fields();
    // The current month is one of the months counted, hence the minus one. In March 2024 with six
    // months, 24290 - 5 = 24285, so the period starts on 1 October 2023 and runs through March.
    const int firstMonth = reportMonthIndex(today.year, today.month) - (months - 1);
    const DateTime start = DateTime::local({.year = firstMonth / 12, .month = firstMonth % 12 + 1, .day = 1});

    const bool oneMaterial = materialFilter != kAllItemsValue;
    const bool oneProject = projectFilter != kAllItemsValue;
    // The pointers refer to the caller's transactions, which are not copied while the report is
    // computed.
    std::vector<const StockTransaction *> selection;
    for (const StockTransaction &transaction : transactions) {
        // There is no upper limit here: a stock-out dated after the current month still enters the
        // selection and the totals, though no month bucket takes it.
        if (transaction.type != TransactionType::stockOut || transaction.createdAt.isBefore(start))
            continue;
        if (oneMaterial && transaction.materialId != materialFilter)
            continue;
        // A transaction without a project never equals a filter text, so choosing one project also
        // drops these.
        if (oneProject && transaction.projectId != projectFilter)
            continue;
        selection.push_back(&transaction);
    }

    QHash<QString, const Project *> projectById;
    for (const ProjectRow &project : projects)
        if (project && !projectById.contains(project->id()))
            projectById.insert(project->id(), project.get()); // the first of one id

    ReportSlots materialSlots;
    ReportSlots projectSlots;
    ReportSlots clientSlots;
    std::vector<int> clientOfProject; // by project slot
    std::vector<ReportSlotTotals> monthTotals(static_cast<std::size_t>(months));
    std::vector<ReportSlotTotals> projectTotals;
    std::vector<ReportSlotTotals> clientTotals;
    std::vector<double> materialSums;
    std::vector<int> materialCounts;
    ReportsData report;
    for (const StockTransaction *transaction : selection) {
        const int material = materialSlots.slotOf(transaction->materialId);
        // Because slots have no gaps, a new one is exactly one past the end, and a single
        // push_back to each vector is enough.
        if (std::size_t(material) >= materialSums.size()) {
            materialSums.push_back(0.0);
            materialCounts.push_back(0);
        }
        materialSums[std::size_t(material)] += transaction->quantity;
        ++materialCounts[std::size_t(material)];
        report.totalQty += transaction->quantity;
        // The time's own kind: a server time with a zone is read by its UTC calendar.
        const DateTime::Fields created = transaction->createdAt.fields();
        const int month = reportMonthIndex(created.year, created.month) - firstMonth;
        // The start is local midnight while the month may be read in UTC, so the index can fall
        // outside. East of UTC, a stock-out just after local midnight on 1 October belongs to 30
        // September in UTC and gives -1; it counts in the totals but in no month.
        if (month >= 0 && month < months)
            monthTotals[std::size_t(month)].add(material, transaction->quantity);
        // A stock-out without a project has already counted in the overall, material and month
        // sums; it is left out of both the project and the client sums.
        if (!transaction->projectId)
            continue;
        const int project = projectSlots.slotOf(*transaction->projectId);
        // The client label is worked out once, at a project's first stock-out, and then reused
        // through clientOfProject.
        if (std::size_t(project) >= projectTotals.size()) {
            projectTotals.emplace_back();
            const Project *held = projectById.value(*transaction->projectId, nullptr);
            const QString names = held ? held->clientNames() : QString();
            // Clients are told apart by this label alone, so projects with the same client names
            // share one slot. Projects not in the list and those without client names fall under
            // the unassigned label.
            const int client = clientSlots.slotOf(names.isEmpty() ? kUnassignedClientName : names);
            clientOfProject.push_back(client);
            // The client slot may already exist from another project, so its vector needs a size
            // check of its own.
            if (std::size_t(client) >= clientTotals.size())
                clientTotals.emplace_back();
        }
        projectTotals[std::size_t(project)].add(material, transaction->quantity);
        clientTotals[std::size_t(clientOfProject[std::size_t(project)])].add(material, transaction->quantity);
    }
    report.eventCount = int(selection.size());

    // Buckets run from the oldest month to the current one, and a month without stock-outs keeps
    // its place with no quantities.
    report.months.resize(std::size_t(months));
    for (int offset = 0; offset < months; ++offset) {
        ReportMonthBucket &bucket = report.months[std::size_t(offset)];
        bucket.year = (firstMonth + offset) / 12;
        bucket.month = (firstMonth + offset) % 12 + 1;
        bucket.perMaterial = monthTotals[std::size_t(offset)].toQuantities(materialSlots);
    }

    // Slots whose material is not in the given list get no summary, so the material totals can add
    // up to less than totalQty.
    std::vector<bool> summarised(materialSums.size(), false);
    for (const MaterialModel &material : materials) {
        const int slot = material.id ? materialSlots.find(*material.id) : -1;
        if (slot < 0 || summarised[std::size_t(slot)])
            continue; // nothing consumed, or a repeated id summarised once
        summarised[std::size_t(slot)] = true;
        const double total = materialSums[std::size_t(slot)];
        const int count = materialCounts[std::size_t(slot)];
        // The average is per stock-out: a total of 12 over 3 transactions gives 4.
        report.materials.push_back({.material = material, .total = total, .jobCount = count, .avgPerJob = count < 1 ? 0.0 : total / count});
    }
    sortReportSummariesByTotal(report.materials);

    for (int slot = 0; slot < projectSlots.count(); ++slot) {
        const QString &projectId = projectSlots.textOf(slot);
        const Project *held = projectById.value(projectId, nullptr);
        QuantityByMaterial quantities = projectTotals[std::size_t(slot)].toQuantities(materialSlots);
        // The total has to be taken before the quantities are moved into the summary below.
        const double total = quantities.total();
        report.projects.push_back({.projectId = projectId,
                                   .name = held ? held->name : kUnknownProjectName,
                                   .color = held ? held->color : kUnknownProjectColor,
                                   .total = total,
                                   .perMaterial = std::move(quantities)});
    }
    sortReportSummariesByTotal(report.projects);
    for (int slot = 0; slot < clientSlots.count(); ++slot) {
        QuantityByMaterial quantities = clientTotals[std::size_t(slot)].toQuantities(materialSlots);
        const double total = quantities.total();
        report.clients.push_back({.name = clientSlots.textOf(slot), .total = total, .perMaterial = std::move(quantities)});
    }
    sortReportSummariesByTotal(report.clients);

    // Sorting a copy of the pointers leaves the selection in its own order and moves no
    // transactions.
    std::vector<const StockTransaction *> largest = selection;
    // With fewer stock-outs than the limit all of them are kept, which also keeps the middle
    // iterator within the range.
    const std::size_t kept = std::min(largest.size(), ReportsData::kTopJobCount);
    // Only the first kept places are put in order, which is cheaper than sorting everything. The
    // sort is not stable, so the order among equal quantities is unspecified.
    std::ranges::partial_sort(largest, largest.begin() + std::ptrdiff_t(kept),
                              [](const StockTransaction *a, const StockTransaction *b) { return a->quantity > b->quantity; });
    report.topJobs.reserve(kept);
    for (std::size_t position = 0; position < kept; ++position)
        report.topJobs.push_back(*largest[position]);
    return report;
}

} // namespace oz
