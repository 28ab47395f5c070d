#pragma once
// What a printed document's ZATCA QR code holds: only a numbered sales document (invoice,
// credit note, money received) of books whose regime asks for the code has one.
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/domain/book_settings.h"

#include <QString>

#include <optional>

namespace oz::accounting {

// The seller's name and VAT number of the settings, the document's creation time in UTC, its
// total and tax as Money::editable texts, through zatcaQrPayload (which throws when a field is
// longer than 255 bytes). None for a draft, a purchase kind or a regime without the code.
[[nodiscard]] std::optional<QString> zatcaPayloadFor(const TradeDocument &document, const BookSettings &settings);

} // namespace oz::accounting
