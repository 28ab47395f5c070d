/*
 * Builds CSV text cell by cell: a value becomes text, is marked if it reads as a formula and only
 * then quoted, after which cells and rows are joined and encoded.
 */
#include "accounting/src/ui/kit/ac_csv.h"

#include <toolkit/text/spreadsheet_formula.h>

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

} // namespace

QString acCsvCell(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    QString text = value.toString();
    // Numbers are told by their stored type, so the double -5.5 never gets an apostrophe.
    if (!isNumber(value) && tk::readsAsSpreadsheetFormula(text))
        text.prepend(QLatin1Char('\''));
    static const QRegularExpression needsQuotes(QStringLiteral("[,\"\r\n]"));
    // Quoting comes second so that the apostrophe lands inside the quotes: =A1,B1 becomes
    // "'=A1,B1".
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
    // No rows at all gives just the three mark bytes.
    return QByteArray("\xEF\xBB\xBF") + lines.join(QStringLiteral("\r\n")).toUtf8();
}

} // namespace oz::accounting
