#include "accounting/src/ui/screens/quotes/quote_columns.h"

#include "accounting/src/domain/day_text.h"

namespace oz::accounting {
namespace {

std::optional<QString> quoteCustomerName(const Quote &quote, const QHash<QString, Contact> &contacts)
{
    if (!quote.contactId)
        return std::nullopt;
    const auto contact = contacts.constFind(*quote.contactId);
    return contact == contacts.constEnd() ? std::nullopt : std::optional(contact->name);
}

} // namespace

std::vector<AcColumn<Quote>> quoteColumns(std::shared_ptr<const QuoteCellValues> values)
{
    using Column = AcColumn<Quote>;
    std::vector<Column> columns;
    columns.push_back({.label = QStringLiteral("Number"),
                       .cell = [](const Quote &q) { return AcCell::link(q.number).bolder(); },
                       .sortKey = [](const Quote &q) -> AcSortKey { return q.number; }});
    columns.push_back({.label = QStringLiteral("Customer"),
                       .flex = 4,
                       .cell = [values](const Quote &q) {
                           return AcCell::text(quoteCustomerName(q, values->contacts).value_or(QString()));
                       },
                       .sortKey = [values](const Quote &q) -> AcSortKey {
                           return quoteCustomerName(q, values->contacts).value_or(QString()).toLower();
                       }});
    columns.push_back({.label = QStringLiteral("Reference"),
                       .cell = [](const Quote &q) {
                           const QString reference = q.reference.value_or(QString());
                           return reference.isEmpty() ? AcCell{.kind = AcCellKind::muted} : AcCell::muted(reference);
                       },
                       .sortKey = [](const Quote &q) -> AcSortKey { return q.reference.value_or(QString()); }});
    columns.push_back({.label = QStringLiteral("Date"),
                       .cell = [](const Quote &q) { return AcCell::text(formatDay(q.date.date())); },
                       .sortKey = [](const Quote &q) -> AcSortKey { return q.date.date(); }});
    columns.push_back({.label = QStringLiteral("Valid until"),
                       .cell = [values](const Quote &q) {
                           if (!q.expiryDate)
                               return AcCell::dash();
                           const AcCell cell = AcCell::text(formatDay(q.expiryDate->date()));
                           return stateOf(q, values->documents) == QuoteState::expired ? cell.warning() : cell;
                       },
                       .sortKey = [](const Quote &q) -> AcSortKey {
                           return q.expiryDate ? AcSortKey(q.expiryDate->date()) : AcSortKey(std::nullopt);
                       }});
    columns.push_back({.label = QStringLiteral("Total"),
                       .numeric = true,
                       .cell = [values](const Quote &q) {
                           AcCell cell = AcCell::amount(values->money, q.totalMinor);
                           cell.negative = false;
                           return cell;
                       },
                       .sortKey = [](const Quote &q) -> AcSortKey { return q.totalMinor; }});
    columns.push_back({.label = QStringLiteral("Status"),
                       .cell = [values](const Quote &q) { return AcCell::badge(quoteBadge(stateOf(q, values->documents))); },
                       .sortKey = [values](const Quote &q) -> AcSortKey { return qint64(stateOf(q, values->documents)); }});
    return columns;
}

} // namespace oz::accounting
