#pragma once
// What the trade lists read of a record (a document, a quote, a purchase order) as text: its
// contact's name, and whether the search finds it by its number, that name or its reference.
#include "accounting/src/data/schema/contact.h"

#include <QHash>
#include <QString>

#include <optional>

namespace oz::accounting {

// The name of the record's contact as the books list it; empty without one, or when the list
// lacks it.
template<class Record>
[[nodiscard]] QString tradeContactName(const Record &record, const QHash<QString, Contact> &contacts)
{
    if (!record.contactId)
        return {};
    const auto contact = contacts.constFind(*record.contactId);
    return contact == contacts.constEnd() ? QString() : contact->name;
}

// Whether the record's number, its contact's name or its reference holds `query`, whatever the
// case; an empty query finds every record. No text is folded into a lower-case copy, so that a
// keystroke over thousands of records allocates nothing.
template<class Record>
[[nodiscard]] bool tradeSearchFinds(const Record &record, const QString &query, const QHash<QString, Contact> &contacts)
{
    const auto holds = [&query](const QString &text) { return text.contains(query, Qt::CaseInsensitive); };
    return query.isEmpty() || holds(std::optional<QString>(record.number).value_or(QString())) ||
           holds(tradeContactName(record, contacts)) || holds(record.reference.value_or(QString()));
}

} // namespace oz::accounting
