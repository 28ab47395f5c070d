#pragma once
// Batch barcodes "B-000001" to "B-<count>", as the stock pages' tests and benchmark list them.
#include <QStringList>

namespace oz::test {

inline QStringList numberedCodes(int count)
{
    QStringList codes;
    for (int number = 1; number <= count; ++number)
        codes << QStringLiteral("B-%1").arg(number, 6, 10, QLatin1Char('0'));
    return codes;
}

} // namespace oz::test
