#pragma once
// The one formatter and parser of book amounts: integers of minor units of one currency
// (code and number of minor-unit digits, from the book settings). A plain value; it holds
// no global state and never reads or changes the process locale.
#include "accounting/src/domain/money_style.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace oz::accounting {

class Money final
{
public:
    // Decimals outside 0..18 are clamped: 10^19 minor units no longer fit a 64-bit amount.
    Money(QString code, int decimals);

    [[nodiscard]] const QString &code() const { return m_code; }
    [[nodiscard]] int decimals() const { return m_decimals; }

    // "AED 1,234.50", "-AED 0.01" or "(AED 0.01)".
    [[nodiscard]] QString format(qint64 minor, MoneyStyle style = {}) const;
    // "1,234.50", "-0.01" or "(0.01)".
    [[nodiscard]] QString plain(qint64 minor, MoneyStyle style = {}) const;
    // "1234.50": what an input field starts from; parse() reads it back exactly.
    [[nodiscard]] QString editable(qint64 minor) const;
    // "AED 9,999.99", "AED 10.0K", "AED 2.50M", "-AED 12.3M".
    [[nodiscard]] QString compact(qint64 minor) const;
    // A typed amount in minor units, halves away from zero; nullopt when the text is not one.
    [[nodiscard]] std::optional<qint64> parse(const QString &text) const;

    [[nodiscard]] double toMajor(qint64 minor) const;
    [[nodiscard]] qint64 fromMajor(double major) const;

    friend bool operator==(const Money &, const Money &) = default;

private:
    [[nodiscard]] QString plainMagnitude(quint64 magnitude) const;

    QString m_code;
    int m_decimals = 0;
    qint64 m_scale = 1;
};

} // namespace oz::accounting
