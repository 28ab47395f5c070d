#pragma once
// The books' organization-wide settings: company details and tax number, tax regime, book
// currency, fiscal and tax periods, lock date, stock rule, document defaults, date format and
// the number prefix of each kind of numbered record. A partial settings object still reads:
// every missing or null key takes its default, so books made by older servers open.
#include "accounting/src/data/date_span.h"
#include "accounting/src/data/enums.h"
#include "accounting/src/domain/day_format.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/domain/tax_regime.h"

#include <toolkit/json/json.h>

#include <QDate>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace oz::accounting {

// Number prefix by kind of record ("invoice" -> "INV-"), in the order the settings list them.
using PrefixMap = std::vector<std::pair<QString, QString>>;

// What BookSettings::copyWith changes; every value not given keeps the current one. A lock date
// is removed only with clearLockDate, since no lockDate means "keep".
struct BookSettingsChanges {
    std::optional<QString> companyName;
    std::optional<QString> address;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> taxNumber;
    std::optional<QString> regimeId;
    std::optional<int> fiscalYearStartMonth;
    std::optional<FilingFrequency> filingFrequency;
    std::optional<int> taxPeriodStartMonth;
    std::optional<QDate> lockDate;
    std::optional<bool> allowNegativeStock;
    std::optional<int> defaultPaymentTermsDays;
    std::optional<QString> invoiceTerms;
    std::optional<QString> invoiceFooter;
    std::optional<DayFormat> dateFormat;
    std::optional<PrefixMap> prefixes;
    bool clearLockDate = false;
};

struct BookSettings {
    [[nodiscard]] static QString defaultInvoiceTerms();
    [[nodiscard]] static const PrefixMap &defaultPrefixes();

    bool setupComplete = false;
    QString companyName;
    QString address;
    QString email;
    QString phone;
    QString taxNumber;
    QString regimeId = QStringLiteral("ae");
    QString currencyCode = QStringLiteral("AED");
    int currencyDecimals = 2;
    int fiscalYearStartMonth = 1;
    FilingFrequency filingFrequency = FilingFrequency::quarterly;
    int taxPeriodStartMonth = 1;
    std::optional<QDate> lockDate; // locked up to and including this day
    bool allowNegativeStock = false;
    int defaultPaymentTermsDays = 30;
    QString invoiceTerms = defaultInvoiceTerms();
    QString invoiceFooter;
    DayFormat dateFormat = DayFormat::dmy;
    PrefixMap prefixes = defaultPrefixes();

    // Throws DecodeError unless `json` is an object whose keys, where present and not null,
    // have their kinds; an unknown filing frequency or date format takes the default.
    [[nodiscard]] static BookSettings fromJson(const tk::Json &json);
    // Every key, in a fixed order.
    [[nodiscard]] tk::Json toJson() const;

    [[nodiscard]] BookSettings copyWith(BookSettingsChanges changes) const;

    // The regime of regimeId; an unknown id gives the generic one.
    [[nodiscard]] const TaxRegime &regime() const;
    [[nodiscard]] Money money() const;
    // The fiscal year that holds today.
    [[nodiscard]] DateSpan currentFiscalYear() const;

    friend bool operator==(const BookSettings &, const BookSettings &) = default;
};

} // namespace oz::accounting
