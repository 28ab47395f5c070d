/*
 * Gives an invoice its JSON form, its printed form, equality and hash. Equality and hashing both
 * go through one tuple of the fields, so invoices that compare equal also hash alike. The JSON and
 * printed forms list the fields by hand instead, so a new field has to be added to the tuple and
 * to both lists.
 */
#include "core/app_database/invoice.h"

#include <QHash>
#include <QHashFunctions>
#include <QStringList>

#include <cmath>
#include <tuple>

namespace oz {

namespace {

// The fields in column order, with date-times as (instant, time-zone kind) so that both
// count for equality and hashing.
auto fields(const Invoice &invoice)
{
    // Noon UTC and the same instant held as local time give equal milliseconds but different
    // kinds, so they count as different. Only the kind is compared, not the offset or zone itself.
    const auto moment = [](const QDateTime &dateTime) {
        return std::pair(dateTime.toMSecsSinceEpoch(), static_cast<int>(dateTime.timeSpec()));
    };
    // A field left out here would be ignored by both equality and hashing. The tuple holds copies,
    // so it does not depend on the invoice's lifetime.
    return std::tuple(invoice.id, invoice.invoiceNumber, invoice.clientId, invoice.clientName, invoice.clientEmail,
                      invoice.clientAddress, invoice.clientTrn, invoice.status, moment(invoice.issueDate),
                      moment(invoice.dueDate), invoice.subtotal, invoice.taxRate, invoice.taxAmount,
                      invoice.discountAmount, invoice.totalAmount, invoice.amountPaid, invoice.amountDue, invoice.notes,
                      invoice.terms, invoice.organizationId, invoice.createdById, moment(invoice.createdAt),
                      moment(invoice.updatedAt));
}

// The shortest text that reads back as the same number, with ".0" on whole numbers.
QString realText(double value)
{
    // 1500 gives "1500" and ends as "1500.0"; 0.05 already has a point and stays "0.05"; 1e21 is
    // written with an exponent and stays so. The finite check keeps ".0" off "nan" and "inf".
    const QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    const bool whole = std::isfinite(value) && !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'));
    return whole ? text + QStringLiteral(".0") : text;
}

QString dateTimeText(const QDateTime &dateTime)
{
    // The format carries no zone, so only UTC is marked, as in "2024-03-05 14:07:09.250Z"; a time
    // of another kind prints its own clock reading without a suffix.
    const QString local = dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    return dateTime.timeSpec() == Qt::UTC ? local + QLatin1Char('Z') : local;
}

QString optionalText(const std::optional<QString> &text)
{
    // In the printed form an absent text looks the same as the text "null"; the JSON form keeps
    // them apart.
    return text ? *text : QStringLiteral("null");
}

tk::Json optionalJson(const std::optional<QString> &text, const ValueSerializer &serializer)
{
    // An absent text bypasses the serializer and is always JSON null.
    return text ? serializer.text(*text) : tk::Json(nullptr);
}

std::size_t hashField(const QString &text, std::size_t seed)
{
    // The leading :: reaches Qt's overloads, which the qHash for Invoice in this namespace would
    // otherwise hide from ordinary lookup.
    return ::qHash(text, seed);
}

std::size_t hashField(const std::optional<QString> &text, std::size_t seed)
{
    // A fixed number stands in for an absent text, so that it still alters the seed and is hashed
    // differently from an empty text. A chance collision is harmless, since equality decides.
    return text ? ::qHash(*text, seed) : ::qHash(0x9e37, seed);
}

std::size_t hashField(InvoiceStatus status, std::size_t seed)
{
    return ::qHash(static_cast<int>(status), seed);
}

std::size_t hashField(const std::pair<qint64, int> &moment, std::size_t seed)
{
    return ::qHash(moment, seed);
}

std::size_t hashField(double value, std::size_t seed)
{
    // 0.0 and -0.0 are equal, so they must hash alike.
    return ::qHash(value == 0.0 ? 0.0 : value, seed);
}

} // namespace

tk::Json Invoice::toJson(const ValueSerializer &serializer) const
{
    // The status is written by name and the amounts as plain numbers; neither passes through the
    // serializer, so a different serializer changes only texts and date-times.
    return tk::Json{
        {"id", serializer.text(id)},
        {"invoiceNumber", serializer.text(invoiceNumber)},
        {"clientId", serializer.text(clientId)},
        {"clientName", serializer.text(clientName)},
        {"clientEmail", optionalJson(clientEmail, serializer)},
        {"clientAddress", optionalJson(clientAddress, serializer)},
        {"clientTrn", optionalJson(clientTrn, serializer)},
        {"status", name(status).toStdString()},
        {"issueDate", serializer.dateTime(issueDate)},
        {"dueDate", serializer.dateTime(dueDate)},
        {"subtotal", subtotal},
        {"taxRate", taxRate},
        {"taxAmount", taxAmount},
        {"discountAmount", discountAmount},
        {"totalAmount", totalAmount},
        {"amountPaid", amountPaid},
        {"amountDue", amountDue},
        {"notes", optionalJson(notes, serializer)},
        {"terms", optionalJson(terms, serializer)},
        {"organizationId", serializer.text(organizationId)},
        {"createdById", serializer.text(createdById)},
        {"createdAt", serializer.dateTime(createdAt)},
        {"updatedAt", serializer.dateTime(updatedAt)},
    };
}

QString Invoice::toString() const
{
    // The status needs the oz:: prefix because inside this member the plain name toString finds
    // Invoice::toString, which takes no argument.
    const QStringList parts{
        QStringLiteral("id: ") + id,
        QStringLiteral("invoiceNumber: ") + invoiceNumber,
        QStringLiteral("clientId: ") + clientId,
        QStringLiteral("clientName: ") + clientName,
        QStringLiteral("clientEmail: ") + optionalText(clientEmail),
        QStringLiteral("clientAddress: ") + optionalText(clientAddress),
        QStringLiteral("clientTrn: ") + optionalText(clientTrn),
        QStringLiteral("status: ") + oz::toString(status),
        QStringLiteral("issueDate: ") + dateTimeText(issueDate),
        QStringLiteral("dueDate: ") + dateTimeText(dueDate),
        QStringLiteral("subtotal: ") + realText(subtotal),
        QStringLiteral("taxRate: ") + realText(taxRate),
        QStringLiteral("taxAmount: ") + realText(taxAmount),
        QStringLiteral("discountAmount: ") + realText(discountAmount),
        QStringLiteral("totalAmount: ") + realText(totalAmount),
        QStringLiteral("amountPaid: ") + realText(amountPaid),
        QStringLiteral("amountDue: ") + realText(amountDue),
        QStringLiteral("notes: ") + optionalText(notes),
        QStringLiteral("terms: ") + optionalText(terms),
        QStringLiteral("organizationId: ") + organizationId,
        QStringLiteral("createdById: ") + createdById,
        QStringLiteral("createdAt: ") + dateTimeText(createdAt),
        QStringLiteral("updatedAt: ") + dateTimeText(updatedAt),
    };
    return QStringLiteral("Invoice(") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

bool operator==(const Invoice &left, const Invoice &right)
{
    // The address check comes first, so an invoice with a NaN amount equals itself as the same
    // object but not a copy of itself. It also saves building the two tuples.
    return &left == &right || fields(left) == fields(right);
}

std::size_t qHash(const Invoice &invoice, std::size_t seed)
{
    // Each field's hash becomes the seed of the next, and the comma fold runs left to right, so
    // the result depends on field order: swapping notes and terms normally gives another hash.
    std::apply([&seed](const auto &...field) { ((seed = hashField(field, seed)), ...); }, fields(invoice));
    return seed;
}

} // namespace oz
