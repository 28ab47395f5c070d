#include "accounting/src/services/tax_service.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/reply_values.h"
#include "accounting/src/data/row_decoding.h"
#include "accounting/src/data/wire_args.h"

namespace oz::accounting {
TaxPeriod TaxPeriod::fromJson(const tk::Json &json)
{
    const JsonReader reader(json, "TaxPeriod");
    const JsonReader span = reader.object("span");
    const std::optional<tk::JsonNode> filed = reader.find("filed");
    std::optional<TaxReturn> filedReturn;
    if (filed && !filed->isNull())
        filedReturn = reader.decodeWith("filed", &rowOf<TaxReturn>);
    return {
        .span = DateSpan(wireDay(span, "start"), wireDay(span, "end")),
        .dueDate = wireDay(reader, "dueDate"),
        .filed = std::move(filedReturn),
    };
}

bool TaxPeriod::hasEnded() const
{
    return span.endKey() < dayKey(today());
}

bool TaxPeriod::isOverdue() const
{
    return !filed && dayKey(dueDate) < dayKey(today());
}

TaxPeriodStatus TaxPeriod::status() const
{
    return periodStatus({.filed = filed.has_value(), .ended = hasEnded(), .overdue = isOverdue()});
}

TaxTransaction TaxTransaction::fromJson(const tk::Json &json)
{
    const JsonReader reader(json, "TaxTransaction");
    return {
        .date = wireDay(reader, "date"),
        .number = reader.required<QString>("number"),
        .memo = reader.required<QString>("memo"),
        .contactName = reader.optional<QString>("contactName"),
        .taxCode = reader.required<QString>("taxCode"),
        .direction = reader.required<TaxDirection>("direction"),
        .net = wholeNumber(reader, "net"),
        .tax = wholeNumber(reader, "tax"),
    };
}

ReturnLine ReturnLine::fromJson(const tk::Json &json)
{
    const JsonReader reader(json, "ReturnLine");
    return {
        .box = reader.required<QString>("box"),
        .label = reader.required<QString>("label"),
        .net = optionalWholeNumber(reader, "net"),
        .tax = optionalWholeNumber(reader, "tax"),
        .isTotal = reader.defaulted<bool>("isTotal", false),
        .wholeUnits = reader.defaulted<bool>("wholeUnits", false),
        .section = reader.optional<QString>("section"),
    };
}

VatReturnResult VatReturnResult::fromJson(const tk::Json &json)
{
    const JsonReader reader(json, "VatReturnResult");
    return {
        .lines = reader.list("lines", [](const tk::Json &line) { return ReturnLine::fromJson(line); }),
        .outputTax = wholeNumber(reader, "outputTax"),
        .inputTax = wholeNumber(reader, "inputTax"),
    };
}

QCoro::Task<std::vector<TaxPeriod>> TaxService::periods(int back) const
{
    return m_api.call(QStringLiteral("tax.periods"), {{"back", back}}, [](const tk::JsonNode &result) {
        return recordsOf(result, "tax periods", &TaxPeriod::fromJson);
    });
}

QCoro::Task<std::vector<TaxTransaction>> TaxService::transactions(DateSpan span) const
{
    return m_api.call(QStringLiteral("tax.transactions"), spanParameters(span), [](const tk::JsonNode &result) {
        return recordsOf(result, "tax transactions", &TaxTransaction::fromJson);
    });
}

QCoro::Task<VatReturnResult> TaxService::prepare(DateSpan span) const
{
    return m_api.call(QStringLiteral("tax.prepare"), spanParameters(span), &VatReturnResult::fromJson);
}

QCoro::Task<TaxReturn> TaxService::file(DateSpan span, std::optional<QString> reference) const
{
    tk::Json parameters = {{"span", spanArg(span)}, {"reference", optTextArg(reference)}};
    return m_api.call(QStringLiteral("tax.file"), std::move(parameters), &rowOf<TaxReturn>);
}

QCoro::Task<> TaxService::recordPayment(QString returnId, QString bankAccountId, QDate date) const
{
    tk::Json parameters = {
        {"returnId", returnId.toStdString()},
        {"bankAccountId", bankAccountId.toStdString()},
        {"date", dayKey(date)},
    };
    auto calling = m_api.call(QStringLiteral("tax.recordPayment"), std::move(parameters));
    co_await calling;
}

} // namespace oz::accounting
