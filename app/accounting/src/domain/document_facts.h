#pragma once
// What the lists say about one sales or purchase document: its title, whether it is past due
// and what is left to pay.
#include "accounting/src/data/schema/trade_document.h"

#include <QDate>
#include <QString>

namespace oz::accounting {

// Its number; a draft without one is "Draft invoice", "Draft credit note", ...
[[nodiscard]] QString documentTitle(const TradeDocument &document);

// Open (awaiting payment or partly paid) and due before `today`, by day keys: a document due
// today is not overdue, and one without a due day never is.
[[nodiscard]] bool isOverdue(const TradeDocument &document, QDate today);

// Credit notes and supplier credits: they count against what their contact owes or is owed.
[[nodiscard]] bool isCredit(DocumentKind kind);

// The total less what was paid, in minor units.
[[nodiscard]] qint64 outstandingOf(const TradeDocument &document);

} // namespace oz::accounting
