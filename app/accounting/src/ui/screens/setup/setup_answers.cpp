/*
 * Derives new values from the setup form's answers, either the answers after another jurisdiction
 * is picked or the input that creates the books, and leaves the original answers unchanged.
 */
#include "accounting/src/ui/screens/setup/setup_answers.h"

#include "accounting/src/domain/parse_number.h"
#include "accounting/src/domain/tax_regimes.h"

namespace oz::accounting {

SetupAnswers SetupAnswers::afterPicking(const QString &id) const
{
    SetupAnswers next = *this;
    next.regimeId = id;
    next.frequency = FilingFrequency::quarterly;
    // isGeneric() looks at next.regimeId, so the new id has to be set before this test.
    if (!next.isGeneric()) {
        const TaxRegime &regime = regimeById(id);
        next.currency = regime.currency;
        next.decimals = QString::number(regime.currencyDecimals);
    }
    return next;
}

SetupInput SetupAnswers::toInput() const
{
    bool whole = false;
    // "2.5" or an empty text leaves `whole` false and 2 is sent, while " 3 " is trimmed and gives
    // 3.
    const int places = decimals.trimmed().toInt(&whole);
    return {
        .companyName = companyName.trimmed(),
        .address = address.trimmed(),
        .taxNumber = taxNumber.trimmed(),
        .regimeId = regimeId,
        .currencyCode = currency.trimmed().toUpper(),
        .currencyDecimals = whole ? places : 2,
        .fiscalYearStartMonth = fiscalStartMonth,
        .filingFrequency = frequency,
        .taxPeriodStartMonth = taxStartMonth,
        .standardRate = parseNumber(standardRate),
    };
}

} // namespace oz::accounting
