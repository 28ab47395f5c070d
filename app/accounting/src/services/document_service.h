#pragma once
// The books' trade documents: sales invoices, credit notes and receipts, purchase bills,
// supplier credits and expenses. Lists them, opens one whole, saves the editor's draft, posts,
// voids, duplicates and deletes drafts. The server numbers and posts; every reply's touched
// tables reach the live lists through the client, so nothing is kept here.
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/domain/document_bundle.h"
#include "accounting/src/services/document_input.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <vector>

namespace oz::accounting {

class BooksApi;

class DocumentService final
{
public:
    explicit DocumentService(BooksApi &api) : m_api(api) {}

    // The sales documents, or with `sales` false the purchase documents.
    [[nodiscard]] QCoro::Task<std::vector<TradeDocument>> list(bool sales) const;
    [[nodiscard]] QCoro::Task<DocumentBundle> load(QString id) const;
    // The saved draft's id.
    [[nodiscard]] QCoro::Task<QString> saveDraft(DocumentInput document) const;
    // The posted document, with its number and status.
    [[nodiscard]] QCoro::Task<TradeDocument> saveAndPost(DocumentInput document) const;
    [[nodiscard]] QCoro::Task<TradeDocument> post(QString id) const;
    [[nodiscard]] QCoro::Task<> voidDocument(QString id) const;
    // The new draft's id.
    [[nodiscard]] QCoro::Task<QString> duplicate(QString id) const;
    [[nodiscard]] QCoro::Task<> deleteDraft(QString id) const;

private:
    BooksApi &m_api;
};

} // namespace oz::accounting
