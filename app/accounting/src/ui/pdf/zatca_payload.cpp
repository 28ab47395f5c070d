/*
 * Gathers the fields of the tax QR code from a document and the books' settings.
 */
#include "accounting/src/ui/pdf/zatca_payload.h"

#include "accounting/src/domain/zatca_qr.h"

namespace oz::accounting {

std::optional<QString> zatcaPayloadFor(const TradeDocument &document, const BookSettings &settings)
{
    // These checks come before the payload is built, so a document that needs no code cannot throw
    // over an overlong company name.
    if (!settings.regime().zatcaQr || isPurchase(document.kind) || !document.number)
        return std::nullopt;
    const Money money = settings.money();
    return zatcaQrPayload({.sellerName = settings.companyName,
                           .vatNumber = settings.taxNumber,
                           .timestamp = document.createdAt.toUTC(),
                           .total = money.editable(document.totalMinor),
                           .vatTotal = money.editable(document.taxMinor)});
}

} // namespace oz::accounting
