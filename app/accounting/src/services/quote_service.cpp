/*
 * Turns each quote operation into one request through the books client and returns the resulting
 * task directly, without awaiting it here. The methods differ mainly in how the reply is read:
 * list and load decode records, the ones that yield an id go through callForText, and the rest
 * through callForNothing. No quote is kept between calls.
 */
#include "accounting/src/services/quote_service.h"

#include "accounting/src/services/books_call.h"

#include "core/wire/json_writer.h"

namespace oz::accounting {

QCoro::Task<std::vector<Quote>> QuoteService::list() const
{
    return m_api.call(QStringLiteral("quotes.list"), tk::Json::object(),
                      [](const tk::JsonNode &result) { return recordsOf(result, "quotes", &Quote::fromJson); });
}

QCoro::Task<QuoteBundle> QuoteService::load(QString id) const
{
    return m_api.call(QStringLiteral("quotes.load"), idArg(id), &QuoteBundle::fromJson);
}

QCoro::Task<QString> QuoteService::save(QuoteInput quote) const
{
    return callForText(m_api, QStringLiteral("quotes.save"), JsonWriter().add("quote", quote).take());
}

QCoro::Task<> QuoteService::deleteQuote(QString id) const
{
    return callForNothing(m_api, QStringLiteral("quotes.delete"), idArg(id));
}

QCoro::Task<> QuoteService::setStatus(QString id, QuoteStatus status) const
{
    // The request carries just the id and the status, so the quote's other fields need not be
    // loaded first.
    return callForNothing(m_api, QStringLiteral("quotes.setStatus"), JsonWriter().add("id", id).add("status", status).take());
}

QCoro::Task<QString> QuoteService::duplicate(QString id) const
{
    return callForText(m_api, QStringLiteral("quotes.duplicate"), idArg(id));
}

QCoro::Task<QString> QuoteService::createInvoice(QString id) const
{
    return callForText(m_api, QStringLiteral("quotes.createInvoice"), idArg(id));
}

} // namespace oz::accounting
