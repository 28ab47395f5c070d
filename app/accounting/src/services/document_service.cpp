/*
 * Sends the trade document requests through the shared BooksApi and decodes what comes back. A
 * document moves from saveDraft to post, or through saveAndPost in one request. Those that create
 * a draft yield its id, those that post yield the document row, and voiding or deleting yields
 * nothing.
 */
#include "accounting/src/services/document_service.h"

#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/reply_values.h"
#include "accounting/src/data/row_decoding.h"
#include "accounting/src/services/books_call.h"

namespace oz::accounting {

QCoro::Task<std::vector<TradeDocument>> DocumentService::list(bool sales) const
{
    return m_api.call(QStringLiteral("documents.list"), {{"sales", sales}}, &rowsOf<TradeDocument>);
}

QCoro::Task<DocumentBundle> DocumentService::load(QString id) const
{
    return m_api.call(QStringLiteral("documents.load"), idArg(id), &DocumentBundle::fromJson);
}

// The input goes under a "document" key with its id inside it, null for a new document, so one
// request serves both first and later saves.
QCoro::Task<QString> DocumentService::saveDraft(DocumentInput document) const
{
    return callForText(m_api, QStringLiteral("documents.saveDraft"), {{"document", document.toJson()}});
}

// One request covers both steps, so no draft id has to come back here before posting. The reply is
// the document row, unlike saveDraft's bare id.
QCoro::Task<TradeDocument> DocumentService::saveAndPost(DocumentInput document) const
{
    return m_api.call(QStringLiteral("documents.saveAndPost"), {{"document", document.toJson()}},
                      &rowOf<TradeDocument>);
}

QCoro::Task<TradeDocument> DocumentService::post(QString id) const
{
    return m_api.call(QStringLiteral("documents.post"), idArg(id), &rowOf<TradeDocument>);
}

// Voiding returns no document, so a caller that needs the changed row must get it by another
// request such as load.
QCoro::Task<> DocumentService::voidDocument(QString id) const
{
    auto calling = m_api.call(QStringLiteral("documents.voidDocument"), idArg(id));
    co_await calling;
}

// The reply is the new draft's id alone; pass it to load to get the header and lines.
QCoro::Task<QString> DocumentService::duplicate(QString id) const
{
    return callForText(m_api, QStringLiteral("documents.duplicate"), idArg(id));
}

QCoro::Task<> DocumentService::deleteDraft(QString id) const
{
    auto calling = m_api.call(QStringLiteral("documents.deleteDraft"), idArg(id));
    co_await calling;
}

} // namespace oz::accounting
