/*
 * Checks which character set decodeTextBody reads a body with. Each row pairs the bytes and a
 * content type with the text expected, so one loop covers the charset parameter, quoted or not,
 * and the fallbacks when it is absent or unknown.
 */
#include "core/wire/text_body_decoding.h"

#include <gtest/gtest.h>

namespace oz {
namespace {

TEST(TextBodyDecoding, TheNamedCharsetWinsThenUtf8WhenValidThenLatin1)
{
    const QByteArray accentsUtf8 = QStringLiteral("Café crème").toUtf8();
    // In Latin-1 the é is the single byte E9, which is not valid UTF-8 before a blank, so the row
    // "plain_text_not_utf8" has to fall through to Latin-1.
    const QByteArray accentsLatin1 = QStringLiteral("Café crème").toLatin1();
    struct Row {
        const char *name;
        QByteArray body;
        QString contentType;
        QString text;
    };
    const Row rows[] = {
        {"named_utf8", accentsUtf8, "text/plain; charset=utf-8", "Café crème"},
        {"named_latin1_quoted", accentsLatin1, "text/plain; charset=\"ISO-8859-1\"", "Café crème"},
        {"named_latin1_reads_utf8_bytes_as_latin1", accentsUtf8, "text/plain;charset=latin1", QString::fromLatin1(accentsUtf8)},
        {"plain_text_valid_utf8", accentsUtf8, "text/plain", "Café crème"},
        {"plain_text_not_utf8", accentsLatin1, "text/plain", "Café crème"},
        {"json_without_charset", accentsUtf8, "application/json", "Café crème"},
        {"no_content_type", QByteArray("a,b\n1,2"), "", "a,b\n1,2"},
        {"unknown_charset_falls_back", accentsUtf8, "text/plain; charset=x-nothing", "Café crème"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(decodeTextBody(row.body, row.contentType), row.text);
    }
}

} // namespace
} // namespace oz
