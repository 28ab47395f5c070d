#pragma once
// What the return view of one tax period shows, worked out from the period and the return the
// server prepared for it: the figures (a filed period's as filed, with its boxes read back from
// the snapshot kept at filing), the form's title, the line under it, the one action offered,
// and how a box writes its amounts. Pure rules; the view only lays them out.
#include "accounting/src/domain/money.h"
#include "accounting/src/domain/tax_regime.h"
#include "accounting/src/intents/tax_intents.h"

#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

struct ReturnFigures {
    std::vector<ReturnLine> lines;
    qint64 outputTax = 0;
    qint64 inputTax = 0;
    qint64 net = 0; // to pay; negative: to reclaim
    // The prepared net, when the period is filed and its postings no longer give the filed net.
    std::optional<qint64> changedNet;

    friend bool operator==(const ReturnFigures &, const ReturnFigures &) = default;
};

// The boxes as filed: each object of the snapshot's array in order, with no sections, totals or
// whole units. Throws AccountingException when the text is not such an array, so a damaged
// snapshot never shows as part of a return.
[[nodiscard]] std::vector<ReturnLine> snapshotLines(const QString &boxesJson);

// A filed period's figures come from its return and snapshot, any other's from `prepared`.
// Throws as snapshotLines does.
[[nodiscard]] ReturnFigures returnFigures(const TaxPeriod &period, const VatReturnResult &prepared);

// "VAT 201", "VAT return", "VAT return (9-box)" or the tax name and " summary".
[[nodiscard]] QString returnFormTitle(const TaxRegime &regime);

// "Due 28/04/2026 – review the figures, then file with …", "Period still open – …", or
// "Filed 10/04/2026 · ref FTA-77 · not yet paid".
[[nodiscard]] QString returnSubtitle(const TaxPeriod &period, const QString &authority);

enum class ReturnAction { none, file, recordPayment, recordRefund };

// Marking an ended unfiled period as filed, or settling a filed return that has money to move.
[[nodiscard]] ReturnAction returnAction(const TaxPeriod &period);

// A box's amount: empty when it has none; in whole currency units cut toward zero when the box
// is reported so ("12,345" for 12,345.67, "-123" for -123.45, "0" for -0.50); else in full.
[[nodiscard]] QString boxAmountText(const Money &money, std::optional<qint64> minor, bool wholeUnits);

} // namespace oz::accounting
