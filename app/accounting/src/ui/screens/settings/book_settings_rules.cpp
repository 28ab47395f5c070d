/*
 * Turns the book settings and the texts typed over them into what the form displays and what a
 * save sends. Nothing here keeps state between calls apart from two constants built on first use,
 * the prefix table and a digit pattern. On saving, the typed payment terms become a number or are
 * refused by typedTermsDays, and settingsToSave then merges that number and the trimmed texts into
 * a copy of the working settings.
 */
#include "accounting/src/ui/screens/settings/book_settings_rules.h"

#include <QRegularExpression>

#include <algorithm>

namespace oz::accounting {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A key must equal the kind in PrefixMap exactly, or its field will not appear.
const std::vector<NumberPrefixLabel> &numberPrefixLabels()
{
    static const std::vector<NumberPrefixLabel> labels = {
        {QStringLiteral("invoice"), QStringLiteral("Invoices")},
        {QStringLiteral("creditNote"), QStringLiteral("Credit notes")},
        {QStringLiteral("bill"), QStringLiteral("Bills")},
        {QStringLiteral("supplierCredit"), QStringLiteral("Supplier credits")},
        {QStringLiteral("expense"), QStringLiteral("Expenses")},
        {QStringLiteral("receipt"), QStringLiteral("Money received")},
        {QStringLiteral("journal"), QStringLiteral("Journal entries")},
        {QStringLiteral("payment"), QStringLiteral("Payments")},
        {QStringLiteral("saleProduct"), QStringLiteral("Products")},
    };
    return labels;
}

std::vector<NumberPrefixLabel> shownPrefixFields(const PrefixMap &prefixes)
{
    std::vector<NumberPrefixLabel> shown;
    for (const NumberPrefixLabel &row : numberPrefixLabels()) {
        // Only the key counts, so a kind whose prefix is empty still gets its row. Looping over
        // the table on the outside keeps its order and gives one row per kind.
        const bool held = std::any_of(prefixes.begin(), prefixes.end(), [&](const auto &entry) { return entry.first == row.key; });
        if (held)
            shown.push_back(row);
    }
    return shown;
}

QString taxNumberHelp(const TaxRegime &regime, const QString &typed)
{
    // The regime's validation gives a message only when it objects to the number; without one, the
    // reminder takes its place.
    return regime.validateTaxNumber(typed).value_or(QStringLiteral("Required on tax invoices once registered"));
}

QString dayFormatChoiceLabel(DayFormat format)
{
    return format.label() + QStringLiteral(" (") + format.hint() + QLatin1Char(')');
}

QString dayFormatExample(DayFormat format, QDate today)
{
    const QString written = format.format(today);
    QString bare = written;
    // remove() edits the string in place, hence the separate copy: `written` must keep its
    // separators for the sentence below.
    bare.remove(QLatin1Char('/')).remove(QLatin1Char('-'));
    return QStringLiteral("Today is written ") + written + QStringLiteral(". Dates can be typed with or without separators – ") + written +
           QStringLiteral(" or ") + bare + QLatin1Char('.');
}

QString baseCurrencyText(const BookSettings &settings)
{
    return settings.currencyCode + QStringLiteral(" · ") + QString::number(settings.currencyDecimals) + QStringLiteral(" decimals");
}

std::optional<int> typedTermsDays(const QString &typed, int loaded)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return loaded;
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    // toInt alone would accept a sign, so "-5" and "+5" are refused here, as is "3.5".
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    bool fits = false;
    const int days = text.toInt(&fits);
    // Digits alone may still exceed an int: "99999999999" passes the pattern, fails toInt and
    // gives none, while " 30 " gives 30.
    return fits ? std::optional(days) : std::nullopt;
}

// Takes the terms as a plain int, so the caller must deal with a refused text first. Settings not
// named in the copyWith call, such as the currency, come from `working`.
BookSettings settingsToSave(const BookSettings &working, const TypedBookSettings &typed, int termsDays)
{
    PrefixMap prefixes;
    prefixes.reserve(typed.prefixes.size());
    // Kinds are copied untouched and only the prefix is trimmed: " INV- " is saved as "INV-".
    for (const auto &[kind, prefix] : typed.prefixes)
        prefixes.emplace_back(kind, prefix.trimmed());
    return working.copyWith({.companyName = typed.companyName.trimmed(),
                             .address = typed.address.trimmed(),
                             .email = typed.email.trimmed(),
                             .phone = typed.phone.trimmed(),
                             .taxNumber = typed.taxNumber.trimmed(),
                             .defaultPaymentTermsDays = termsDays,
                             .invoiceTerms = typed.invoiceTerms.trimmed(),
                             .invoiceFooter = typed.invoiceFooter.trimmed(),
                             .prefixes = std::move(prefixes),
                             // The working copy's lock date travels as it stands: none stays none.
                             .clearLockDate = !working.lockDate.has_value()});
}

} // namespace oz::accounting
