/*
 * Turns a contact's kind, its typed payment terms and its tax number into what the contact pages
 * show or save. The functions work from their arguments and don't call one another.
 */
#include "accounting/src/domain/contact_rules.h"

#include <QRegularExpression>

namespace oz::accounting {

QString contactKindLabel(ContactKind kind)
{
    switch (kind) {
    case ContactKind::customer:
        return QStringLiteral("Customer");
    case ContactKind::supplier:
        return QStringLiteral("Supplier");
    case ContactKind::both:
        break;
    }
    return QStringLiteral("Customer & supplier");
}

std::optional<qint64> paymentTermsFromText(const QString &text)
{
    // The text is matched before it is converted, so "1.5" and "1,000" take the fallback while
    // "-5" gets as far as the sign check.
    static const QRegularExpression wholeDays(QStringLiteral("^-?[0-9]+$"));
    const QString trimmed = text.trimmed();
    if (!wholeDays.match(trimmed).hasMatch())
        return kFallbackPaymentTermsDays;
    bool read = false;
    const qint64 days = trimmed.toLongLong(&read);
    // Digits that pass the pattern can still overflow qint64: a row of twenty nines gives 30 days,
    // with or without a minus.
    if (!read)
        return kFallbackPaymentTermsDays;
    if (days < 0)
        return std::nullopt;
    return days;
}

QString taxNumberHintLine(const TaxRegime *regime, const QString &number)
{
    const std::optional<QString> message = regime ? regime->validateTaxNumber(number) : std::nullopt;
    return message ? *message + QStringLiteral(" – fine for foreign contacts") : QStringLiteral("Printed on tax invoices");
}

} // namespace oz::accounting
