#include "accounting/src/domain/unit_price_text.h"

#include <cmath>

namespace oz::accounting {

QString editableUnitPrice(const Money &money, double priceMinor)
{
    const int decimals = money.decimals();
    QString text = QString::number(priceMinor / std::pow(10.0, decimals), 'f', decimals + 3);
    // With no decimals of its own the currency lets a whole price lose its point as well.
    const qsizetype shortest = text.size() - (decimals > 0 ? 3 : 4);
    while (text.size() > shortest && (text.back() == QLatin1Char('0') || text.back() == QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString formatUnitPrice(const Money &money, double priceMinor)
{
    const double whole = std::round(priceMinor);
    if (priceMinor == whole)
        return money.plain(static_cast<qint64>(whole));
    return editableUnitPrice(money, priceMinor);
}

} // namespace oz::accounting
