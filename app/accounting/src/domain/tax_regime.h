#pragma once
// What the client knows about one jurisdiction's tax rules: authority, tax-number format,
// usual currency and filing, document titles, starting tax codes, whether imports are
// reverse-charged and invoices carry the ZATCA QR code. Rows of the built-in regime table.
#include "accounting/src/data/enums.h"
#include "accounting/src/domain/return_format.h"
#include "accounting/src/domain/tax_code_preset.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace oz::accounting {

struct TaxRegime {
    QString id;
    QString country;
    QString authority;
    QString taxName;
    QString taxNumberLabel;
    QString taxNumberHint;
    std::optional<QRegularExpression> taxNumberPattern; // none: any number is accepted
    QString currency;
    int currencyDecimals = 2;
    FilingFrequency filingFrequency = FilingFrequency::quarterly;
    QString filingDeadline;
    QString invoiceTitle;
    QString creditNoteTitle;
    QString registrationRule;
    bool importsReverseCharge = false;
    bool zatcaQr = false;
    ReturnFormat returnFormat = ReturnFormat::summary;
    std::vector<TaxCodePreset> taxCodePresets;
    QStringList rules;

    // Nothing when the number is acceptable (a blank one is: the number is optional), else
    // "Expected " and the hint. Blanks and "-" are ignored and letters compared upper-cased.
    [[nodiscard]] std::optional<QString> validateTaxNumber(const QString &number) const;

    friend bool operator==(const TaxRegime &, const TaxRegime &) = default;
};

} // namespace oz::accounting
