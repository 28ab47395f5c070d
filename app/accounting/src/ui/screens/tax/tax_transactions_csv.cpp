/*
 * Turns a tax period's transactions into a file name and text rows for the CSV export, one row for
 * each transaction in the order given.
 */
#include "accounting/src/ui/screens/tax/tax_transactions_csv.h"

#include "accounting/src/domain/day_text.h"

namespace oz::accounting {

QString taxTransactionsCsvName(const DateSpan &span)
{
    return QStringLiteral("tax-") + QString::number(span.startKey()) + QLatin1Char('-') + QString::number(span.endKey());
}

std::vector<AcCsvRow> taxTransactionsCsvRows(const std::vector<TaxTransaction> &transactions, const Money &money)
{
    std::vector<AcCsvRow> rows;
    // One more than the transactions, for the header row; with no transactions the header is still
    // returned.
    rows.reserve(transactions.size() + 1);
    rows.push_back({QStringLiteral("Date"), QStringLiteral("Entry"), QStringLiteral("Narration"), QStringLiteral("Contact"),
                    QStringLiteral("Tax code"), QStringLiteral("Direction"), QStringLiteral("Net"), QStringLiteral("Tax")});
    // Read once before the loop, so all dates in one export are written alike.
    const DayFormat format = currentDayFormat();
    for (const TaxTransaction &transaction : transactions) {
        const std::string_view direction = nameOf(transaction.direction);
        // The cells must keep the order of the header above, since nothing but position ties them
        // together. A missing contact gives an empty cell, which keeps the later columns in place.
        rows.push_back({format.format(transaction.date), transaction.number, transaction.memo,
                        transaction.contactName.value_or(QString()), transaction.taxCode,
                        QString::fromLatin1(direction.data(), qsizetype(direction.size())), money.editable(transaction.net),
                        money.editable(transaction.tax)});
    }
    return rows;
}

} // namespace oz::accounting
