#pragma once
// What the shell's top bar and status bar say of the books, as pure functions of the settings:
// the fiscal-year chip, the user's initials and the status bar's items. Dates are written in
// the day format of the moment, so they are asked again when the bars paint.
#include "accounting/src/data/date_span.h"
#include "accounting/src/domain/book_settings.h"

#include <QString>

namespace oz::accounting {

// "FY 2025" for a year from January, "FY 2025/26" for one from July 2025 to June 2026.
[[nodiscard]] QString fiscalYearLabel(const DateSpan &year);

// The first letters (whole graphemes) of the first two words, upper-cased; "?" for no name.
[[nodiscard]] QString userInitials(const QString &name);

struct StatusBarTexts {
    QString books;
    QString currency;
    QString financialYear;
    QString tax;
    QString lock;
    bool locked = false;

    friend bool operator==(const StatusBarTexts &, const StatusBarTexts &) = default;
};

[[nodiscard]] StatusBarTexts statusBarTexts(const BookSettings &settings);

} // namespace oz::accounting
