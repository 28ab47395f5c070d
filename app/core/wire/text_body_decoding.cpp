/*
 * Turns fetched bytes into text by trying choices in order: the charset named in the header, UTF-8
 * for JSON, strict UTF-8, then Latin-1, which maps every byte and so cannot fail.
 */
#include "core/wire/text_body_decoding.h"

#include <QStringDecoder>

#include <optional>

namespace oz {
namespace {

// The "charset" parameter of a Content-Type ("text/plain; charset=utf-8"), unquoted.
std::optional<QString> charsetOf(const QString &contentType)
{
    const QStringList parts = contentType.split(QLatin1Char(';'));
    // Part 0 is the MIME type, so parameters start at 1.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString parameter = parts[i].trimmed();
        if (!parameter.startsWith(QLatin1String("charset="), Qt::CaseInsensitive))
            continue;
        QString value = parameter.mid(8).trimmed();
        // The size check keeps a lone quote from counting as both ends; a quoted utf-8, 7
        // characters long, yields the inner 5.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return std::nullopt;
}

std::optional<QString> decodedStrictly(const QByteArray &body, QStringDecoder decoder)
{
    QString text = decoder.decode(body);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

QString decodeTextBody(const QByteArray &body, const QString &contentType)
{
    if (const std::optional<QString> charset = charsetOf(contentType)) {
        QStringDecoder named(charset->toLatin1().constData(), QStringDecoder::Flag::Stateless);
        // A name Qt has no converter for falls through to the rules below.
        if (named.isValid())
            return named.decode(body);
    }
    const QString mimeType = contentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    if (mimeType == QLatin1String("application/json"))
        return QString::fromUtf8(body);
    if (const std::optional<QString> utf8 = decodedStrictly(body, QStringDecoder(QStringDecoder::Utf8)))
        return *utf8;
    return QString::fromLatin1(body);
}

} // namespace oz
