/*
 * Packs the five invoice fields into one byte sequence and encodes it as Base64 text. A field that
 * is too long or an invalid time throws before any text is returned, so a caller never receives a
 * partial payload.
 */
#include "accounting/src/domain/zatca_qr.h"

#include <QByteArray>

#include <stdexcept>
#include <string>

namespace oz::accounting {

namespace {

constexpr qsizetype kMaxFieldBytes = 255;

void appendField(QByteArray &bytes, int tag, const QString &text)
{
    const QByteArray encoded = text.toUtf8();
    // The limit counts bytes, not characters: 128 Arabic letters of two bytes each make 256 and
    // are refused.
    if (encoded.size() > kMaxFieldBytes)
        throw std::invalid_argument("ZATCA QR field " + std::to_string(tag) + " exceeds 255 bytes");
    bytes.append(static_cast<char>(tag));
    // One unsigned byte holds the length, so 200 is stored as 0xC8.
    bytes.append(static_cast<char>(static_cast<unsigned char>(encoded.size())));
    bytes.append(encoded);
}

// Universal time to whole seconds: fractions are dropped, not rounded.
QString timestampText(const QDateTime &timestamp)
{
    if (!timestamp.isValid())
        throw std::invalid_argument("ZATCA QR timestamp is not a valid time");
    // The quoted Z is literal text, so the conversion to UTC must come first: 15:30 at +03:00
    // becomes 12:30:00Z.
    return timestamp.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

} // namespace

QString zatcaQrPayload(const ZatcaQrFields &fields)
{
    QByteArray bytes;
    appendField(bytes, 1, fields.sellerName);
    appendField(bytes, 2, fields.vatNumber);
    appendField(bytes, 3, timestampText(fields.timestamp));
    appendField(bytes, 4, fields.total);
    appendField(bytes, 5, fields.vatTotal);
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace oz::accounting
