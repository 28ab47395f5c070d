#pragma once
// The content of the ZATCA QR code: each field as tag byte, length byte and UTF-8 bytes, the
// whole sequence in standard Base64. The document printing turns it into the QR image.
#include "accounting/src/domain/zatca_qr_fields.h"

#include <QString>

namespace oz::accounting {

// Throws std::invalid_argument "ZATCA QR field <tag> exceeds 255 bytes" when a field's UTF-8
// form does not fit its length byte, and when the timestamp is not a valid time.
[[nodiscard]] QString zatcaQrPayload(const ZatcaQrFields &fields);

} // namespace oz::accounting
