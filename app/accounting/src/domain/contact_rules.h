#pragma once
// What the contact pages say of a contact apart from any view: the label of its relationship,
// the payment terms typed in its dialog, and the line under its tax number that tells whether
// the number fits the book's rule.
#include "accounting/src/data/enums.h"
#include "accounting/src/domain/tax_regime.h"

#include <QString>

#include <optional>

namespace oz::accounting {

inline constexpr qint64 kFallbackPaymentTermsDays = 30;

// "Customer", "Supplier", "Customer & supplier".
[[nodiscard]] QString contactKindLabel(ContactKind kind);

// The terms typed, trimmed, as a whole number of days; any other text (empty, decimals, a
// thousands comma) means 30 days. None for a negative number: invoices would fall due before
// they are issued.
[[nodiscard]] std::optional<qint64> paymentTermsFromText(const QString &text);

// "Printed on tax invoices", or, when `number` does not fit the regime's pattern, what the
// regime expects followed by " – fine for foreign contacts": a contact abroad may carry another
// country's number, so the line never blocks saving. No regime while the settings load.
[[nodiscard]] QString taxNumberHintLine(const TaxRegime *regime, const QString &number);

} // namespace oz::accounting
