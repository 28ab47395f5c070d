#include "accounting/src/ui/kit/ac_csv.h"

#include <QRegularExpression>

namespace oz::accounting {
namespace {

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// What a spreadsheet would read as the start of a formula.
bool runsAsFormula(const QString &text)
{
    static const QRegularExpression negativeNumber(QStringLiteral("^-[0-9][0-9,]*(\\.[0-9]+)?$"));
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    if (first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('@') || first == QLatin1Char('\t')
        || first == QLatin1Char('\r'))
        return true;
    return first == QLatin1Char('-') && !negativeNumber.match(text).hasMatch();
}

} // namespace

QString acCsvCell(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    QString text = value.toString();
    if (!isNumber(value) && runsAsFormula(text))
        text.prepend(QLatin1Char('\''));
    static const QRegularExpression needsQuotes(QStringLiteral("[,\"\r\n]"));
    if (text.contains(needsQuotes))
        text = QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return text;
}

QByteArray acCsvBytes(const std::vector<AcCsvRow> &rows)
{
    QStringList lines;
    lines.reserve(qsizetype(rows.size()));
    for (const AcCsvRow &row : rows) {
        QStringList cells;
        cells.reserve(qsizetype(row.size()));
        for (const QVariant &value : row)
            cells.append(acCsvCell(value));
        lines.append(cells.join(QLatin1Char(',')));
    }
    return QByteArray("\xEF\xBB\xBF") + lines.join(QStringLiteral("\r\n")).toUtf8();
}

} // namespace oz::accounting
