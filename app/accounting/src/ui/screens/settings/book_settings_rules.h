#pragma once
// What the book settings form derives from what it shows: the number prefixes it offers and
// their labels, the lines that follow the jurisdiction and the day format as they are chosen,
// and the settings a save sends, built from the working copy and the typed texts. Pure rules,
// so the tests read them without the form.
#include "accounting/src/domain/day_format.h"
#include "accounting/src/domain/tax_regime.h"
#include "accounting/src/domain/book_settings.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

struct NumberPrefixLabel {
    QString key;
    QString label;
};

// Every kind of numbered record the form knows, in the order its fields are shown.
[[nodiscard]] const std::vector<NumberPrefixLabel> &numberPrefixLabels();
// The rows of that table whose key `prefixes` holds, in the table's order: a kind the table
// does not know gets no field, and a known kind the settings lack gets none either.
[[nodiscard]] std::vector<NumberPrefixLabel> shownPrefixFields(const PrefixMap &prefixes);

// The line under the tax number: what is wrong with `typed` under `regime`, or the reminder
// that tax invoices need it once registered.
[[nodiscard]] QString taxNumberHelp(const TaxRegime &regime, const QString &typed);
// "Day-Month-Year (DD/MM/YYYY)".
[[nodiscard]] QString dayFormatChoiceLabel(DayFormat format);
// "Today is written 14/12/2026. Dates can be typed with or without separators – 14/12/2026 or 14122026."
[[nodiscard]] QString dayFormatExample(DayFormat format, QDate today);
// "AED · 2 decimals".
[[nodiscard]] QString baseCurrencyText(const BookSettings &settings);

inline const QString kWholeDaysMessage = QStringLiteral("Enter a whole number of days");

// The payment terms a typed text gives: the days of a whole number (surrounding white space
// aside), `loaded` for an empty text, none for any other text.
[[nodiscard]] std::optional<int> typedTermsDays(const QString &typed, int loaded);

// The texts of the form as typed, read only when saving; the prefixes in the settings' order.
struct TypedBookSettings {
    QString companyName;
    QString address;
    QString email;
    QString phone;
    QString taxNumber;
    QString invoiceTerms;
    QString invoiceFooter;
    PrefixMap prefixes;

    friend bool operator==(const TypedBookSettings &, const TypedBookSettings &) = default;
};

// The working copy with the typed texts trimmed in and the terms `termsDays`. Every prefix key
// goes back in its order with its trimmed text, the ones the form does not show included.
[[nodiscard]] BookSettings settingsToSave(const BookSettings &working, const TypedBookSettings &typed, int termsDays);

} // namespace oz::accounting
