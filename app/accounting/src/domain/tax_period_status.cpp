/*
 * Decides a tax period's status by precedence and words it for display. A filed return settles it
 * whatever the other facts say.
 */
#include "accounting/src/domain/tax_period_status.h"

namespace oz::accounting {

TaxPeriodStatus periodStatus(const TaxPeriodFacts &facts)
{
    if (facts.filed)
        return TaxPeriodStatus::filed;
    // Overdue counts only for an ended period: {.ended = false, .overdue = true} is still open.
    if (facts.ended)
        return facts.overdue ? TaxPeriodStatus::overdue : TaxPeriodStatus::toFile;
    return TaxPeriodStatus::open;
}

QString label(TaxPeriodStatus status)
{
    switch (status) {
    case TaxPeriodStatus::filed:
        return QStringLiteral("Filed");
    case TaxPeriodStatus::overdue:
        return QStringLiteral("Overdue");
    case TaxPeriodStatus::toFile:
        return QStringLiteral("To file");
    case TaxPeriodStatus::open:
        break;
    }
    return QStringLiteral("Open");
}

} // namespace oz::accounting
