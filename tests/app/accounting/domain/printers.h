/*
 * Overloads that googletest picks up by argument-dependent lookup when a comparison fails. The Qt
 * ones therefore sit in the global namespace beside QString and QDate, and the accounting ones
 * inside oz::accounting with their types. Moved to another namespace, they would no longer be
 * found.
 */
#pragma once
// Readable failure output for the Qt values the accounting rule tables compare.
#include "accounting/src/data/date_span.h"
#include "accounting/src/domain/day_parse.h"
#include "accounting/src/domain/document_totals.h"
#include "accounting/src/domain/line_amounts.h"

#include <QDate>
#include <QString>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(QDate date, std::ostream *out)
{
    *out << date.toString(Qt::ISODate).toStdString();
}

namespace oz::accounting {

inline void PrintTo(const DayParse &parse, std::ostream *out)
{
    // The two parts are tested separately, so a parse holding neither prints nothing, and one
    // holding both prints them one after the other.
    if (parse.date)
        *out << "date " << parse.date->toString(Qt::ISODate).toStdString();
    if (parse.message)
        *out << "message \"" << parse.message->toStdString() << '"';
}

inline void PrintTo(const DateSpan &span, std::ostream *out)
{
    *out << span.startKey() << ".." << span.endKey();
}

inline void PrintTo(const LineAmounts &line, std::ostream *out)
{
    *out << "{net " << line.net << ", tax " << line.tax << (line.selfAssessed ? ", self-assessed}" : "}");
}

inline void PrintTo(const DocumentTotals &totals, std::ostream *out)
{
    *out << "{subtotal " << totals.subtotal << ", tax " << totals.tax << ", self-assessed "
         << totals.selfAssessedTax << '}';
}

} // namespace oz::accounting
