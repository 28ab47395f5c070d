#pragma once
// The quote editor over the document editor's books on loopback (a sales account whose default
// code is 5 %, two customers, a stock product with a description and a service), with stored
// quotes written as the books server sends them.
#include "accounting/src/ui/screens/quotes/quote_editor_screen.h"
#include "tests/app/accounting/ui/screens/documents/document_editor_fixture.h"
#include "tests/support/wait_for.h"

#include <QJsonArray>
#include <QJsonObject>

namespace oz::accounting::quotes_test {

// A stored line: a free-text line unless the test sets more.
inline QJsonObject storedLine(const QString &id, const QString &description, double quantity, qint64 unitPrice)
{
    return {{"id", id},           {"lineOrder", 0},            {"productId", QJsonValue()}, {"description", description}, {"quantity", quantity},
            {"unit", "pcs"},      {"unitPriceMinor", unitPrice}, {"discountPercent", 0},     {"taxCodeId", "vat5"},
            {"accountId", QJsonValue()}, {"netMinor", 0},         {"taxMinor", 0},            {"saleProductId", QJsonValue()},
            {"priceSource", QJsonValue()}, {"needsReview", false}};
}

// The bundle of quote "q1", number Q-0042, for customer c1, with these lines.
inline QByteArray storedQuote(const QJsonArray &lines, const QJsonValue &expiry = "2026-04-30")
{
    const QJsonObject quote{{"id", "q1"},
                            {"number", "Q-0042"},
                            {"contactId", "c1"},
                            {"date", 20260401},
                            {"expiryDate", expiry},
                            {"status", "open"},
                            {"projectId", QJsonValue()},
                            {"reference", "PO 7"},
                            {"notes", "Installed on site."},
                            {"terms", QJsonValue()},
                            {"subtotalMinor", 0},
                            {"taxMinor", 0},
                            {"totalMinor", 0},
                            {"invoiceDocumentId", QJsonValue()},
                            {"createdBy", "u1"},
                            {"createdAt", "2026-04-01T09:00:00Z"}};
    const QJsonObject bundle{{"quote", quote}, {"lines", lines}, {"contact", QJsonValue()}, {"invoice", QJsonValue()}};
    return QJsonDocument(bundle).toJson(QJsonDocument::Compact);
}

class QuoteEditorFixture : public documents_test::DocumentEditorFixture
{
protected:
    // The editor pushed over a section root, once it has loaded.
    QuoteEditorScreen *openQuote(std::optional<QString> id = std::nullopt, int width = 1280)
    {
        auto *editor = new QuoteEditorScreen(container.ref(), std::move(id));
        show(new QWidget, width);
        section->push(editor, QStringLiteral("quoteEditor"));
        EXPECT_TRUE(oz::test::waitUntil([editor] { return !editor->loading(); }, 5000));
        EXPECT_TRUE(oz::test::waitUntil([this] { return listsLoaded(); }, 5000));
        settle();
        return editor;
    }

    void answerPrices(qint64 price, const QString &source = "standard", const QString &explanation = {})
    {
        books.answer("pricing.quote", QByteArray("{\"unitPriceMinor\":") + QByteArray::number(price) + ",\"source\":\"" +
                                          source.toUtf8() + "\",\"explanation\":\"" + explanation.toUtf8() + "\"}");
    }
};

} // namespace oz::accounting::quotes_test
