/*
 * Defines how a contact is drawn and sorted in the directory, column by column. Name, type, email,
 * tax number and terms come from the contact itself; price list, last invoice and balance are
 * looked up by id in the shared `values` each time a cell or sort key is asked for. The page can
 * therefore refill those values without making new columns, but it has to keep updating the same
 * object, and a change there does not by itself redraw or resort the table.
 */
#include "accounting/src/ui/screens/contacts/contact_columns.h"

#include "accounting/src/domain/contact_rules.h"
#include "accounting/src/domain/day_text.h"

namespace oz::accounting {
namespace {

AcCell contactMutedOrDash(const std::optional<QString> &text)
{
    return text && !text->isEmpty() ? AcCell::muted(*text) : AcCell::dash();
}

} // namespace

// Gives no name both for a contact without a list and for an id that is not in `lists`. The
// wording for that case is left to the caller: the cell below writes "Standard", while the sort
// key uses an empty string.
std::optional<QString> contactPriceListName(const Contact &contact, const QHash<QString, PriceList> &lists)
{
    if (!contact.priceListId)
        return std::nullopt;
    const auto list = lists.constFind(*contact.priceListId);
    return list == lists.constEnd() ? std::nullopt : std::optional(list->name);
}

// The lambdas hold the shared pointer by value, so the values live as long as the columns do. They
// see them as const: only the page writes to them.
std::vector<AcColumn<Contact>> contactColumns(bool customerView, std::shared_ptr<const ContactCellValues> values)
{
    std::vector<AcColumn<Contact>> columns;
    // The sort key is in lower case, so "acme" and "Acme" sort as equals instead of all capitals
    // coming first.
    columns.push_back({.label = QStringLiteral("Name"),
                       .flex = 4,
                       .cell = [](const Contact &c) { return AcCell::text(c.name).bolder(); },
                       .sortKey = [](const Contact &c) -> AcSortKey { return c.name.toLower(); }});
    // Sorts by the numeric value of the kind, so the order follows the enum and not the label
    // shown.
    columns.push_back({.label = QStringLiteral("Type"),
                       .cell = [](const Contact &c) { return AcCell::muted(contactKindLabel(c.kind)); },
                       .sortKey = [](const Contact &c) -> AcSortKey { return qint64(c.kind); }});
    columns.push_back({.label = QStringLiteral("Email"),
                       .flex = 3,
                       .cell = [](const Contact &c) { return contactMutedOrDash(c.email); },
                       .sortKey = [](const Contact &c) -> AcSortKey { return c.email.value_or(QString()); }});
    columns.push_back({.label = QStringLiteral("Tax number"),
                       .flex = 3,
                       .cell = [](const Contact &c) { return contactMutedOrDash(c.taxNumber); },
                       .sortKey = [](const Contact &c) -> AcSortKey { return c.taxNumber.value_or(QString()); }});
    columns.push_back({.label = QStringLiteral("Price list"),
                       .cell = [values](const Contact &c) {
                           return AcCell::muted(contactPriceListName(c, values->priceLists).value_or(QStringLiteral("Standard")));
                       },
                       .sortKey = [values](const Contact &c) -> AcSortKey {
                           // Contacts on standard prices sort under the empty name, which keeps
                           // them together and apart from a list that happens to be called
                           // "Standard".
                           return contactPriceListName(c, values->priceLists).value_or(QString());
                       }});
    // The key is the number of days, not the text of the cell, so "7 d" sorts below "30 d".
    columns.push_back({.label = QStringLiteral("Terms"),
                       .flex = 1,
                       .numeric = true,
                       .cell = [](const Contact &c) { return AcCell::muted(QString::number(c.paymentTermsDays) + QStringLiteral(" d")); },
                       .sortKey = [](const Contact &c) -> AcSortKey { return c.paymentTermsDays; }});
    if (customerView)
        columns.push_back({.label = QStringLiteral("Last invoice"),
                           .cell = [values](const Contact &c) {
                               const auto last = values->lastInvoice.constFind(c.id);
                               return last == values->lastInvoice.constEnd() ? AcCell::dash() : AcCell::muted(formatDay(*last));
                           },
                           .sortKey = [values](const Contact &c) -> AcSortKey {
                               const auto last = values->lastInvoice.constFind(c.id);
                               // A contact that was never invoiced gets an empty key rather than a
                               // made-up date.
                               return last == values->lastInvoice.constEnd() ? AcSortKey{} : AcSortKey{*last};
                           }});
    columns.push_back({.label = QStringLiteral("Balance"),
                       .numeric = true,
                       .cell = [values](const Contact &c) {
                           // QHash::value gives 0 for an id it does not hold, so a contact without
                           // a balance entry and a settled one both show a dash, and both sort as
                           // 0.
                           const qint64 balance = values->balances.value(c.id);
                           return balance == 0 ? AcCell::dash() : AcCell::amount(values->money, balance);
                       },
                       .sortKey = [values](const Contact &c) -> AcSortKey { return values->balances.value(c.id); }});
    return columns;
}

} // namespace oz::accounting
