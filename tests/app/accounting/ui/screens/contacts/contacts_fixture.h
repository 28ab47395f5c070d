#pragma once
// The contacts pages as the module shows them, over books on loopback: the documents pages'
// frame with the directory's lists answered, the sales and purchase documents told apart by
// the side each request asks for.
#include "tests/app/accounting/ui/screens/documents/documents_fixture.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace oz::accounting::contacts_test {

using documents_test::rowsJson;

inline Contact contactOf(const QString &id, const QString &name, ContactKind kind, qint64 terms = 30)
{
    Contact made = documents_test::contact(id, name);
    made.kind = kind;
    made.paymentTermsDays = terms;
    return made;
}

class ContactsFixture : public documents_test::DocumentsFixture
{
protected:
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        books.answer(QStringLiteral("pricing.priceLists"), "[]");
        books.answer(QStringLiteral("quotes.list"), "[]");
        serveSides({}, {});
    }

    void serveContacts(const std::vector<Contact> &contacts)
    {
        books.answer(QStringLiteral("directory.contacts"), rowsJson(contacts));
    }

    void serveSides(std::vector<TradeDocument> sales, std::vector<TradeDocument> purchases)
    {
        books.server.route("POST", QStringLiteral("/accounting/rpc/documents.list"),
                           [sales = rowsJson(sales), purchases = rowsJson(purchases)](const oz::test::RecordedRequest &request) {
                               const bool asksSales = QJsonDocument::fromJson(request.body).object().value("sales").toBool();
                               return oz::test::ScriptedReply::json(200, "{\"result\":" + (asksSales ? sales : purchases) + "}");
                           });
    }

    // The parameters of every `operation` sent so far.
    [[nodiscard]] QList<QJsonObject> sentParameters(const QString &operation) const
    {
        QList<QJsonObject> sent;
        for (const auto &request : books.server.requests())
            if (request.path.endsWith(QLatin1Char('/') + operation))
                sent << QJsonDocument::fromJson(request.body).object();
        return sent;
    }
};

} // namespace oz::accounting::contacts_test
