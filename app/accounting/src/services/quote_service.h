#pragma once
// The quotes area of the books ("quotes.*"): list, load, save and act on quotes. The server
// numbers them, computes their amounts and makes invoices from them. Holds the books client
// and nothing else; Books makes one on first use. Failures are the client's
// AccountingException, or a DecodeError for a reply of another shape.
#include "accounting/src/domain/quote.h"
#include "accounting/src/domain/quote_bundle.h"
#include "accounting/src/services/quote_input.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <vector>

namespace oz::accounting {

class BooksApi;

class QuoteService final
{
public:
    explicit QuoteService(BooksApi &api) : m_api(api) {}

    [[nodiscard]] QCoro::Task<std::vector<Quote>> list() const;
    [[nodiscard]] QCoro::Task<QuoteBundle> load(QString id) const;
    // The id of the saved quote, new or existing.
    [[nodiscard]] QCoro::Task<QString> save(QuoteInput quote) const;
    [[nodiscard]] QCoro::Task<> deleteQuote(QString id) const;
    [[nodiscard]] QCoro::Task<> setStatus(QString id, QuoteStatus status) const;
    // The id of the new copy.
    [[nodiscard]] QCoro::Task<QString> duplicate(QString id) const;
    // The id of the new invoice document.
    [[nodiscard]] QCoro::Task<QString> createInvoice(QString id) const;

private:
    BooksApi &m_api;
};

} // namespace oz::accounting
