/*
 * Checks the payload of the Saudi invoice QR code: five fields, each written as a tag byte, a
 * length byte and UTF-8 text, and the whole put into Base64. The tests start from the sample in
 * fields(), change one value and look at the decoded bytes. The last test draws the payload as a
 * QR image and reads it back, which shows that it survives a real code.
 */
#include "accounting/src/domain/zatca_qr.h"

#include "printers.h"

// Has to come before the ZXing headers, since a macro they look at has no effect when set after
// them.
#define ZX_USE_UTF8 1
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

#include <QByteArray>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <stdexcept>

namespace oz::accounting {
namespace {

const QDateTime kInvoiceTime(QDate(2025, 3, 7), QTime(10, 15, 30), QTimeZone::utc());

// A valid set of fields in tag order, 1 to 5. The offsets in timestampOf rest on "Acme" having 4
// bytes and the VAT number 15.
ZatcaQrFields fields(QString sellerName = QStringLiteral("Acme"))
{
    return {.sellerName = std::move(sellerName),
            .vatNumber = QStringLiteral("310122393500003"),
            .timestamp = kInvoiceTime,
            .total = QStringLiteral("1150.00"),
            .vatTotal = QStringLiteral("150.00")};
}

QByteArray decoded(const QString &payload)
{
    // With this option a stray character gives an empty result; by default Qt would skip it and
    // the tests would miss a malformed payload.
    return QByteArray::fromBase64(payload.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
}

// The text of tag 3 in a payload whose tags 1 and 2 are as in fields().
QByteArray timestampOf(const QString &payload)
{
    const QByteArray bytes = decoded(payload);
    // Tag and length, "Acme", tag and length, then the 15 digits of the VAT number: tag 3 stands
    // at byte 23.
    const qsizetype at = 2 + 4 + 2 + 15;
    EXPECT_EQ(bytes.at(at), 3);
    return bytes.mid(at + 2, static_cast<unsigned char>(bytes.at(at + 1)));
}

TEST(ZatcaQr, LaysOutTagLengthValueInBase64)
{
    const QString payload = zatcaQrPayload(fields());
    // The literals are split after the length because a hex escape takes in every hex digit that
    // follows: unsplit, \x04 would swallow the A of "Acme". The sizes are the text plus two, so 6
    // + 17 + 22 + 9 + 8 makes 62 bytes.
    const QByteArray expected = QByteArray("\x01\x04" "Acme", 6) + QByteArray("\x02\x0f" "310122393500003", 17)
        + QByteArray("\x03\x14" "2025-03-07T10:15:30Z", 22) + QByteArray("\x04\x07" "1150.00", 9)
        + QByteArray("\x05\x06" "150.00", 8);
    EXPECT_EQ(decoded(payload), expected);
    EXPECT_EQ(decoded(payload).size(), 62);
    // Base64 turns each started group of 3 bytes into 4 characters: 62 bytes make 21 groups and 84
    // characters, the last one being padding.
    EXPECT_EQ(payload.size(), 84);
    EXPECT_EQ(payload, QStringLiteral("AQRBY21lAg8zMTAxMjIzOTM1MDAwMDMDFDIwMjUtMDMtMDdUMTA6MTU6MzBaBAcxMTUwLjAwBQYxNTAuMDA="));
}

TEST(ZatcaQr, WritesTheTimeInUniversalTimeToWholeSeconds)
{
    struct Row {
        const char *name;
        QDateTime timestamp;
        const char *expected;
    };
    // The two local rows give no time zone, so they hold only when the tests run in New York time,
    // five hours behind universal time on that date. 22:30 there is 03:30 on the next day.
    const std::vector<Row> rows{
        {"universal", kInvoiceTime, "2025-03-07T10:15:30Z"},
        {"three_hours_ahead", QDateTime(QDate(2025, 3, 7), QTime(10, 15, 30), QTimeZone(3 * 3600)),
         "2025-03-07T07:15:30Z"},
        {"local_new_york_winter", QDateTime(QDate(2025, 3, 7), QTime(5, 15, 30)), "2025-03-07T10:15:30Z"},
        {"local_evening_is_next_universal_day", QDateTime(QDate(2025, 3, 7), QTime(22, 30, 0)),
         "2025-03-08T03:30:00Z"},
        {"milliseconds_dropped_not_rounded", QDateTime(QDate(2025, 3, 7), QTime(10, 15, 30, 999), QTimeZone::utc()),
         "2025-03-07T10:15:30Z"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ZatcaQrFields input = fields();
        input.timestamp = row.timestamp;
        EXPECT_EQ(timestampOf(zatcaQrPayload(input)), QByteArray(row.expected));
    }
}

TEST(ZatcaQr, CountsFieldLengthsInUtf8Bytes)
{
    struct Row {
        const char *name;
        QString sellerName;
        int bytes; // -1: refused
    };
    const QString arabicLetter(QChar(0x0628)); // two bytes in UTF-8
    // One length byte can say 255 at most, and it counts bytes, not letters: 127 Arabic letters
    // take 254, one ASCII letter more fills the field, and 128 letters need 256 and are refused.
    const std::vector<Row> rows{
        {"ascii_255", QString(255, QLatin1Char('a')), 255},
        {"ascii_256", QString(256, QLatin1Char('a')), -1},
        {"arabic_127_letters", arabicLetter.repeated(127), 254},
        {"arabic_127_letters_and_one_ascii", arabicLetter.repeated(127) + QLatin1Char('a'), 255},
        {"arabic_128_letters", arabicLetter.repeated(128), -1},
        {"empty", QString(), 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        if (row.bytes < 0) {
            try {
                (void)zatcaQrPayload(fields(row.sellerName));
                // Reached only when nothing was thrown; without it a payload that was wrongly
                // accepted would pass unnoticed.
                ADD_FAILURE() << "accepted a field of more than 255 bytes";
            } catch (const std::invalid_argument &error) {
                EXPECT_STREQ(error.what(), "ZATCA QR field 1 exceeds 255 bytes");
            }
            continue;
        }
        const QByteArray bytes = decoded(zatcaQrPayload(fields(row.sellerName)));
        EXPECT_EQ(bytes.at(0), 1);
        // The cast matters above 127: where char is signed, a length of 254 would read as -2.
        EXPECT_EQ(static_cast<unsigned char>(bytes.at(1)), row.bytes);
        EXPECT_EQ(bytes.mid(2, row.bytes), row.sellerName.toUtf8());
        // Tag 2 must follow straight after the name, which for an empty name is at byte 2.
        EXPECT_EQ(bytes.at(2 + row.bytes), 2);
    }
}

TEST(ZatcaQr, NamesTheFieldThatIsTooLong)
{
    // One byte over the limit, as each of these digits takes one byte.
    const QString tooLong(256, QLatin1Char('9'));
    const auto messageFor = [](const ZatcaQrFields &input) -> std::string {
        try {
            (void)zatcaQrPayload(input);
        } catch (const std::invalid_argument &error) {
            return error.what();
        }
        return "accepted";
    };
    ZatcaQrFields vat = fields();
    vat.vatNumber = tooLong;
    EXPECT_EQ(messageFor(vat), "ZATCA QR field 2 exceeds 255 bytes");
    ZatcaQrFields total = fields();
    total.total = tooLong;
    EXPECT_EQ(messageFor(total), "ZATCA QR field 4 exceeds 255 bytes");
    ZatcaQrFields vatTotal = fields();
    vatTotal.vatTotal = tooLong;
    EXPECT_EQ(messageFor(vatTotal), "ZATCA QR field 5 exceeds 255 bytes");
    // The time is always written in 20 characters here, so field 3 fails not by its length but by
    // holding no valid time.
    ZatcaQrFields noTime = fields();
    noTime.timestamp = QDateTime();
    EXPECT_EQ(messageFor(noTime), "ZATCA QR timestamp is not a valid time");
}

// Renders the text as a QR image and reads it back with a real decoder.
std::string throughQrImage(const std::string &text)
{
    // The margin is the blank border of 4 modules that the QR standard asks for around the code.
    const ZXing::BitMatrix modules = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).setMargin(4).encode(text, 600, 600);
    const ZXing::Matrix<uint8_t> image = ZXing::ToMatrix<uint8_t>(modules);
    // The view only points at the pixels, so image has to outlive the read below.
    const ZXing::ImageView view(image.data(), image.width(), image.height(), ZXing::ImageFormat::Lum);
    const ZXing::Result result =
        ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    // An unreadable image gives an empty string, which the caller sees as a mismatch with the
    // payload.
    if (!result.isValid())
        return {};
    return {result.bytes().begin(), result.bytes().end()};
}

TEST(ZatcaQr, SurvivesARealQrCode)
{
    // Plain ASCII, an Arabic name and a long name. The last makes 312 bytes, or 416 Base64
    // characters, and so a much denser code.
    const std::vector<ZatcaQrFields> inputs{
        fields(),
        fields(QStringLiteral("\u0634\u0631\u0643\u0629 \u0627\u0644\u0645\u062b\u0627\u0644 \u0644\u0644\u0637\u0628\u0627\u0639\u0629")),
        fields(QString(QChar(0x0628)).repeated(127)),
    };
    for (const ZatcaQrFields &input : inputs) {
        SCOPED_TRACE(input.sellerName.toStdString());
        const QString payload = zatcaQrPayload(input);
        const std::string read = throughQrImage(payload.toStdString());
        // Ends the test on a mismatch, since the bytes read below exist only if the payload came
        // back whole.
        ASSERT_EQ(read, payload.toStdString());
        const QByteArray bytes = decoded(QString::fromStdString(read));
        EXPECT_EQ(bytes.mid(2, static_cast<unsigned char>(bytes.at(1))), input.sellerName.toUtf8());
    }
}

} // namespace
} // namespace oz::accounting
