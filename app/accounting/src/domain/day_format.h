#pragma once
// How the books write calendar days: day first, month first or year first, chosen in the
// book settings (stored by name). `DayFormat::dmy` etc. convert implicitly, so a DayFormat
// is used like an enum value with its label, hint and writing rule attached.
#include <QDate>
#include <QString>

#include <array>

namespace oz::accounting {

class DayFormat final
{
public:
    enum Value { dmy, mdy, iso };

    constexpr DayFormat(Value value) : m_value(value) {} // NOLINT: converts like an enum value

    // Every format, in the order the settings offer them.
    [[nodiscard]] static const std::array<DayFormat, 3> &values();
    // The format with that name; any other text (or a null one) gives dmy.
    [[nodiscard]] static DayFormat byName(const QString &name);

    [[nodiscard]] constexpr Value value() const { return m_value; }
    [[nodiscard]] QString name() const;          // "dmy"
    [[nodiscard]] QString toString() const;      // "DayFormat.dmy"
    [[nodiscard]] QString label() const;         // "Day-Month-Year"
    [[nodiscard]] QString hint() const;          // "DD/MM/YYYY"
    [[nodiscard]] QString format(QDate date) const; // "07/03/2025"

    friend constexpr bool operator==(DayFormat, DayFormat) = default;

private:
    Value m_value;
};

} // namespace oz::accounting
