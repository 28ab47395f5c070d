#pragma once
// The columns the trade lists share (Sales and Purchases, Quotes, Purchase orders), over a
// record with its `number`, `reference` and `totalMinor`: the number, the contact's name, the
// reference, a day, a later day that may be passed (due, valid until, required by), the total.
//
//   columns.push_back(tradeDeadlineColumn<Quote>("Valid until", &Quote::expiryDate, [values](const Quote &q) { … }));
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/ac_column.h"
#include "accounting/src/ui/screens/trade/trade_search.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace oz::accounting {

// What a list's cells read beside their record, refreshed by the page before it repaints: the
// books' money and contacts, today, and what the list reads of other documents (`Documents`: the
// invoice a quote became, an order's bills; nothing on the documents' own lists).
template<class Documents = std::monostate>
struct TradeCellValues {
    Money money{QStringLiteral("AED"), 2};
    QHash<QString, Contact> contacts;
    Documents documents{};
    QDate today;
};

// The record's number: a bold link, sorted by its text.
template<class Record>
AcColumn<Record> tradeNumberColumn()
{
    return {.label = QStringLiteral("Number"),
            .cell = [](const Record &record) { return AcCell::link(record.number).bolder(); },
            .sortKey = [](const Record &record) -> AcSortKey { return record.number; }};
}

// The record's total as `cell` draws it, sorted by the amount.
template<class Record>
AcColumn<Record> tradeTotalColumn(std::function<AcCell(const Record &)> cell)
{
    return {.label = QStringLiteral("Total"),
            .numeric = true,
            .cell = std::move(cell),
            .sortKey = [](const Record &record) -> AcSortKey { return record.totalMinor; }};
}

// The contact's name under `label`, as the books list it now, sorted whatever its case.
template<class Record, class Documents>
AcColumn<Record> tradeContactColumn(const QString &label, std::shared_ptr<const TradeCellValues<Documents>> values)
{
    const auto name = [values](const Record &record) { return tradeContactName(record, values->contacts); };
    return {.label = label,
            .flex = 4,
            .cell = [name](const Record &record) { return AcCell::text(name(record)); },
            .sortKey = [name](const Record &record) -> AcSortKey { return name(record).toLower(); }};
}

// The reference, muted; an empty cell without one.
template<class Record>
AcColumn<Record> tradeReferenceColumn()
{
    return {.label = QStringLiteral("Reference"),
            .cell = [](const Record &record) {
                const QString reference = record.reference.value_or(QString());
                return reference.isEmpty() ? AcCell{.kind = AcCellKind::muted} : AcCell::muted(reference);
            },
            .sortKey = [](const Record &record) -> AcSortKey { return record.reference.value_or(QString()); }};
}

// The day the record is dated.
template<class Record>
AcColumn<Record> tradeDayColumn(QDateTime Record::*day)
{
    return {.label = QStringLiteral("Date"),
            .cell = [day](const Record &record) { return AcCell::text(formatDay((record.*day).date())); },
            .sortKey = [day](const Record &record) -> AcSortKey { return (record.*day).date(); }};
}

// A day by which something is due: a dash without one, in the warning's colour once `passed`.
template<class Record>
AcColumn<Record> tradeDeadlineColumn(const QString &label, std::optional<QDateTime> Record::*day, std::function<bool(const Record &)> passed)
{
    return {.label = label,
            .cell = [day, passed](const Record &record) {
                if (!(record.*day))
                    return AcCell::dash();
                const AcCell cell = AcCell::text(formatDay((record.*day)->date()));
                return passed(record) ? cell.warning() : cell;
            },
            .sortKey = [day](const Record &record) -> AcSortKey {
                return record.*day ? AcSortKey((record.*day)->date()) : AcSortKey(std::nullopt);
            }};
}

} // namespace oz::accounting
