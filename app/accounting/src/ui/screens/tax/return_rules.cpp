/*
 * Works out the figures, texts and action for one tax period without keeping any state. Whether
 * the period has a filed return decides nearly everything: if so, the stored return and its
 * snapshot are used, otherwise the prepared result and the period's dates. Amounts stay whole
 * numbers of minor units until boxAmountText writes them.
 */
#include "accounting/src/ui/screens/tax/return_rules.h"

#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/domain/day_text.h"
#include "core/wire/decode_error.h"
#include "core/wire/decode_list_of.h"

#include <toolkit/json/json_document.h>

namespace oz::accounting {
namespace {

ReturnLine snapshotLineOf(const tk::JsonNode &entry)
{
    ReturnLine line = ReturnLine::fromJson(entry.toJson());
    // Whatever the stored entry says of these three is overridden, so a snapshot's boxes show as
    // plain rows with full amounts and no bands.
    line.isTotal = false;
    line.wholeUnits = false;
    line.section.reset();
    return line;
}

} // namespace

std::vector<ReturnLine> snapshotLines(const QString &boxesJson)
{
    try {
        // Kept in a local because parse is handed only a pointer and a size, and the bytes must
        // stay in place while the document is read.
        const QByteArray text = boxesJson.toUtf8();
        const std::shared_ptr<const tk::JsonDocument> document = tk::JsonDocument::parse({text.constData(), std::size_t(text.size())});
        return decodeListOf(document->root(), "TaxReturn", "boxesJson", &snapshotLineOf);
    } catch (const tk::JsonParseError &) {
    } catch (const DecodeError &) {
    }
    // Reached after either catch, so text that isn't JSON and JSON of the wrong shape end in the
    // same message. Other exceptions pass through.
    throw AccountingException(QStringLiteral("The boxes kept with this filed return can't be read."));
}

ReturnFigures returnFigures(const TaxPeriod &period, const VatReturnResult &prepared)
{
    if (!period.filed)
        return {.lines = prepared.lines, .outputTax = prepared.outputTax, .inputTax = prepared.inputTax, .net = prepared.net()};
    const TaxReturn &filed = *period.filed;
    // With a filed net of 50000 and a prepared one of 48000, net stays 50000 and changedNet is
    // 48000; equal nets leave changedNet empty.
    return {.lines = snapshotLines(filed.boxesJson),
            .outputTax = filed.outputTaxMinor,
            .inputTax = filed.inputTaxMinor,
            .net = filed.netMinor,
            .changedNet = filed.netMinor != prepared.net() ? std::optional(prepared.net()) : std::nullopt};
}

QString returnFormTitle(const TaxRegime &regime)
{
    switch (regime.returnFormat) {
    case ReturnFormat::uaeVat201:
        return QStringLiteral("VAT 201");
    case ReturnFormat::ksaVat:
        return QStringLiteral("VAT return");
    case ReturnFormat::ukNineBox:
        return QStringLiteral("VAT return (9-box)");
    case ReturnFormat::summary:
        break;
    }
    return regime.taxName + QStringLiteral(" summary");
}

QString returnSubtitle(const TaxPeriod &period, const QString &authority)
{
    if (!period.filed) {
        if (!period.hasEnded())
            return QStringLiteral("Period still open – figures update as you post");
        return QStringLiteral("Due ") + formatDay(period.dueDate) + QStringLiteral(" – review the figures, then file with ") +
               authority;
    }
    const TaxReturn &filed = *period.filed;
    // The time is made local before the day is taken: 22:00 UTC on the 9th is already the 10th at
    // UTC+4.
    QString text = QStringLiteral("Filed ") + formatDay(filed.filedAt.toLocalTime().date());
    if (filed.reference && !filed.reference->isEmpty())
        text += QStringLiteral(" · ref ") + *filed.reference;
    if (filed.paymentEntryId)
        return text + QStringLiteral(" · settled");
    return text + QStringLiteral(" · not yet ") + (filed.netMinor < 0 ? QStringLiteral("refunded") : QStringLiteral("paid"));
}

ReturnAction returnAction(const TaxPeriod &period)
{
    if (!period.filed)
        return period.hasEnded() ? ReturnAction::file : ReturnAction::none;
    // A settled return or a net of zero leaves nothing to record. Past this check the sign
    // decides: 5000 is a payment, -5000 a refund.
    if (period.filed->paymentEntryId || period.filed->netMinor == 0)
        return ReturnAction::none;
    return period.filed->netMinor > 0 ? ReturnAction::recordPayment : ReturnAction::recordRefund;
}

QString boxAmountText(const Money &money, std::optional<qint64> minor, bool wholeUnits)
{
    // No amount gives an empty text, which keeps it apart from an amount of zero.
    if (!minor)
        return {};
    if (!wholeUnits)
        return money.plain(*minor);
    // The number of minor units in one whole unit: two decimals give 100, none leaves 1.
    qint64 scale = 1;
    for (int digit = 0; digit < money.decimals(); ++digit)
        scale *= 10;
    // Integer division cuts toward zero, as a return reported in whole units does.
    const QString written = money.plain(*minor / scale * scale);
    // For 1234567 with two decimals, 1234567 / 100 * 100 is 1234500, written "12,345.00", and the
    // cut at the point leaves "12,345". This counts on plain() using a point before the decimals.
    return written.section(QLatin1Char('.'), 0, 0);
}

} // namespace oz::accounting
