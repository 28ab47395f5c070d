/*
 * Finds the wording for a tax category by using the enum's value as an index, so the eight texts
 * must stand in the order of the enumerators.
 */
#include "accounting/src/ui/screens/tax/tax_category_label.h"

#include <array>

namespace oz::accounting {

QString label(TaxCategory category)
{
    static const std::array<QString, 8> kLabels{
        QStringLiteral("Standard rated"), QStringLiteral("Reduced rate"),   QStringLiteral("Zero rated"),
        QStringLiteral("Export (zero rated)"), QStringLiteral("Exempt"),    QStringLiteral("Reverse charge"),
        QStringLiteral("Imports"),        QStringLiteral("Out of scope")};
    return kLabels[std::size_t(category)];
}

} // namespace oz::accounting
