#pragma once
// The red counters of the accounting sections, from the live lists (a list still loading counts
// as empty): sales counts its open documents past their due day, tax its ended periods without
// a filed return; no other section counts anything. The navigation pane and the phone hub show
// them; a group header shows the sum of its sections'.
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/domain/tax_period.h"
#include "accounting/src/providers/ac_section.h"

#include <toolkit/state/ref.h>

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

// Open (awaiting payment or part paid) and due before `today` by day keys; credits never count.
[[nodiscard]] int overdueSalesCount(const std::vector<TradeDocument> &documents, QDate today);
[[nodiscard]] int unfiledEndedPeriodsCount(const std::vector<TaxPeriod> &periods);

// The counter's text, none below 1. Reads the lists; the caller watches them to stay current.
[[nodiscard]] std::optional<QString> acSectionBadge(const tk::Ref &ref, AcSection section);
[[nodiscard]] std::optional<QString> groupBadge(const tk::Ref &ref, const std::vector<AcSection> &sections);

} // namespace oz::accounting
