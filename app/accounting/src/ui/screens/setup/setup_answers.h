#pragma once
// What the setup page has been told so far, as the texts and choices of its form, and the two
// rules over them: what picking a jurisdiction changes, and the SetupInput the answers make.
#include "accounting/src/data/enums.h"
#include "accounting/src/intents/setup_intents.h"

#include <QString>

namespace oz::accounting {

inline const QString kGenericRegimeId = QStringLiteral("generic");

struct SetupAnswers {
    QString companyName;
    QString address;
    QString taxNumber;
    QString currency = QStringLiteral("AED");
    QString decimals = QStringLiteral("2");
    QString standardRate = QStringLiteral("10");
    QString regimeId = QStringLiteral("ae");
    int fiscalStartMonth = 1;
    FilingFrequency frequency = FilingFrequency::quarterly;
    int taxStartMonth = 1;

    // Only "Other / not listed" lets the user choose the currency and decimals and name a rate.
    [[nodiscard]] bool isGeneric() const { return regimeId == kGenericRegimeId; }

    // The regime becomes `id` and the frequency quarterly; a listed regime also brings its
    // currency and decimals, while "generic" keeps those of the regime before it.
    [[nodiscard]] SetupAnswers afterPicking(const QString &id) const;

    // Texts trimmed, the currency upper-cased, decimals 2 unless they read as a whole number,
    // the rate a number with its commas dropped (none when it is none). Sent for every regime.
    [[nodiscard]] SetupInput toInput() const;

    friend bool operator==(const SetupAnswers &, const SetupAnswers &) = default;
};

} // namespace oz::accounting
