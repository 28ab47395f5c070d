#pragma once
// The five figures over the tax screen: when the next return is due, the current period's
// output, input and net tax, and how many ended periods wait to be filed. A figure that depends
// on something not loaded reads "–".
//
//   strip->setItems(taxKpis({.periods = periods, .currentReturn = result, .money = money}, [this] { showNextDue(); }));
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/tax_intents.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"

#include <QDate>

#include <functional>
#include <optional>
#include <vector>

namespace oz::accounting {

struct TaxKpiFacts {
    // Newest first; empty while they load or after they failed.
    std::vector<TaxPeriod> periods;
    // The current period's return, none while it is not available.
    std::optional<VatReturnResult> currentReturn;
    Money money;
    QDate today;
};

// `showNextDue` is called when the first figure is tapped; it has no callback without periods.
[[nodiscard]] std::vector<AcKpi> taxKpis(const TaxKpiFacts &facts, std::function<void()> showNextDue);

} // namespace oz::accounting
