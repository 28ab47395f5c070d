/*
 * Turns the loaded periods and the current return into the items of the figure strip, without
 * reading any provider or keeping state. The caller passes in today's date and the tap callback,
 * which ends up on the first figure alone.
 */
#include "accounting/src/ui/screens/tax/tax_kpis.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/screens/tax/tax_screen_rules.h"

namespace oz::accounting {
namespace {

const QString kTaxKpiNone = QStringLiteral("–");

AcKpi nextDueKpi(const std::optional<TaxPeriod> &next, QDate today, std::function<void()> showNextDue)
{
    AcKpi kpi{.label = QStringLiteral("Next return due"), .value = kTaxKpiNone};
    // Returns before a callback is set, so the dash cannot be tapped.
    if (!next)
        return kpi;
    kpi.value = formatDay(next->dueDate);
    if (next->isOverdue()) {
        kpi.note = QStringLiteral("Overdue · ") + formatPeriod(next->span);
        kpi.tone = AcTone::negative;
    } else {
        // Counts calendar days from `today`: on 10 March a return due on 7 April reads "In 28
        // days".
        kpi.note = QStringLiteral("In ") + QString::number(today.daysTo(next->dueDate)) + QStringLiteral(" days · ") +
                   formatPeriod(next->span);
        // A period that has ended can already be filed, hence the warning; one still running is
        // merely information.
        kpi.tone = next->hasEnded() ? AcTone::warning : AcTone::neutral;
    }
    kpi.onTap = std::move(showNextDue);
    return kpi;
}

} // namespace

std::vector<AcKpi> taxKpis(const TaxKpiFacts &facts, std::function<void()> showNextDue)
{
    const std::optional<VatReturnResult> &current = facts.currentReturn;
    // Signed here, shown without its sign: output 1000 and input 1200 give -200, which reads "Net
    // refundable" with 200. Without a return it is 0, so the label falls back to "Net payable"
    // over a dash.
    const qint64 net = current ? current->outputTax - current->inputTax : 0;
    const int toFile = int(returnsToFile(facts.periods).size());
    // The estimate note of the net figure depends on there being periods, not on the return, so it
    // can stand under a dash while the return is still missing.
    return {
        nextDueKpi(nextDuePeriod(facts.periods), facts.today, std::move(showNextDue)),
        {.label = QStringLiteral("Output tax, current period"),
         .value = current ? facts.money.format(current->outputTax) : kTaxKpiNone,
         .note = QStringLiteral("Including self-assessed tax")},
        {.label = QStringLiteral("Input tax, current period"),
         .value = current ? facts.money.format(current->inputTax) : kTaxKpiNone,
         .note = QStringLiteral("Recoverable")},
        {.label = net < 0 ? QStringLiteral("Net refundable, current period") : QStringLiteral("Net payable, current period"),
         .value = current ? facts.money.format(net < 0 ? -net : net) : kTaxKpiNone,
         .note = facts.periods.empty() ? std::nullopt : std::optional(QStringLiteral("Estimate to ") + formatDay(facts.today)),
         .tone = AcTone::info},
        {.label = QStringLiteral("Returns to file"),
         .value = QString::number(toFile),
         .note = toFile > 0 ? QStringLiteral("Ended periods not yet filed") : QStringLiteral("Up to date"),
         .tone = toFile > 0 ? AcTone::warning : AcTone::positive},
    };
}

} // namespace oz::accounting
