#include "accounting/src/services/quote_service.h"

#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/wire_records.h"

#include "core/wire/json_writer.h"

namespace oz::accounting {

QCoro::Task<std::vector<Quote>> QuoteService::list() const
{
    auto calling = m_api.call(QStringLiteral("quotes.list"));
    const tk::Json result = co_await calling;
    co_return recordsOf<Quote>(result, "quotes");
}

QCoro::Task<QuoteBundle> QuoteService::load(QString id) const
{
    auto calling = m_api.call(QStringLiteral("quotes.load"), idArg(id));
    const tk::Json result = co_await calling;
    co_return QuoteBundle::fromJson(result);
}

QCoro::Task<QString> QuoteService::save(QuoteInput quote) const
{
    auto calling = m_api.call(QStringLiteral("quotes.save"), JsonWriter().add("quote", quote).take());
    const tk::Json result = co_await calling;
    co_return savedIdOf(result, "quotes.save");
}

QCoro::Task<> QuoteService::deleteQuote(QString id) const
{
    auto calling = m_api.call(QStringLiteral("quotes.delete"), idArg(id));
    co_await calling;
}

QCoro::Task<> QuoteService::setStatus(QString id, QuoteStatus status) const
{
    auto calling = m_api.call(QStringLiteral("quotes.setStatus"), JsonWriter().add("id", id).add("status", status).take());
    co_await calling;
}

QCoro::Task<QString> QuoteService::duplicate(QString id) const
{
    auto calling = m_api.call(QStringLiteral("quotes.duplicate"), idArg(id));
    const tk::Json result = co_await calling;
    co_return savedIdOf(result, "quotes.duplicate");
}

QCoro::Task<QString> QuoteService::createInvoice(QString id) const
{
    auto calling = m_api.call(QStringLiteral("quotes.createInvoice"), idArg(id));
    const tk::Json result = co_await calling;
    co_return savedIdOf(result, "quotes.createInvoice");
}

} // namespace oz::accounting
