/*
 * Judges a period's figure against an earlier one by tone and by growth text, treating a missing
 * earlier figure as nothing to judge in both.
 */
#include "accounting/src/ui/screens/reports/comparison_figures.h"

#include "accounting/src/domain/figure_change.h"

namespace oz::accounting {

AcTone figureTone(qint64 current, const std::optional<qint64> &earlier, FigureBetter better)
{
    if (!earlier || current == *earlier)
        return AcTone::neutral;
    const bool higher = current > *earlier;
    // Comparing the two booleans flips the verdict for expenses: 400 after 500 with `lower` gives
    // false == false, hence positive.
    return higher == (better == FigureBetter::higher) ? AcTone::positive : AcTone::warning;
}

AcCell growthCell(qint64 current, std::optional<qint64> earlier)
{
    const std::optional<double> growth = growthPercent(current, earlier);
    if (!growth)
        return AcCell::muted(QStringLiteral("–"));
    if (*growth >= 0)
        return AcCell::text(QLatin1Char('+') + percentOneDecimal(*growth)).inTone(AcTone::positive);
    return AcCell::text(percentOneDecimal(*growth)).inTone(AcTone::negative);
}

} // namespace oz::accounting
