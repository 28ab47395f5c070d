#include "utils/csv_reader.h"

#include <QStringDecoder>

#include <utility>

namespace oz {

CsvError::CsvError(Kind kind, const QString &message)
    : std::runtime_error(message.toStdString())
    , m_kind(kind)
{
}

QString CsvReader::decodeUtf8(const QByteArray &bytes)
{
    // Stateless, so that a sequence cut short at the end is an error rather than kept for more.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw CsvError(CsvError::Kind::notUtf8, QStringLiteral("The file is not UTF-8 text."));
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

std::vector<QStringList> CsvReader::rows(QStringView text)
{
    std::vector<QStringList> rows;
    QStringList row;
    QString cell;
    bool pending = false;    // something of the current row has been read
    bool cellStarted = false; // something of the current cell has been read
    bool quoted = false;      // inside a quoted cell
    qsizetype quoteRow = 0;
    const qsizetype size = text.size();
    for (qsizetype at = 0; at < size; ++at) {
        const QChar c = text[at];
        if (quoted) {
            if (c != QLatin1Char('"')) {
                cell.append(c);
            } else if (at + 1 < size && text[at + 1] == QLatin1Char('"')) {
                cell.append(c);
                ++at;
            } else {
                quoted = false;
            }
            continue;
        }
        if (c == QLatin1Char(',')) {
            row.append(std::exchange(cell, QString()));
            cellStarted = false;
            pending = true;
        } else if (c == QLatin1Char('\n')) {
            row.append(std::exchange(cell, QString()));
            rows.push_back(std::exchange(row, QStringList()));
            cellStarted = false;
            pending = false;
        } else if (c == QLatin1Char('"') && !cellStarted) {
            quoted = true;
            quoteRow = qsizetype(rows.size()) + 1;
            cellStarted = true;
            pending = true;
        } else {
            // A quote inside an unquoted cell, or after a quoted cell closed, is kept as it stands.
            cell.append(c);
            cellStarted = true;
            pending = true;
        }
    }
    if (quoted)
        throw CsvError(CsvError::Kind::unclosedQuote, QStringLiteral("Row %1: a quoted cell is not closed").arg(quoteRow));
    if (pending) {
        row.append(cell);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<QStringList> CsvReader::read(const QByteArray &bytes)
{
    return rows(decodeUtf8(bytes));
}

} // namespace oz
