/*
 * Builds the JSON answers that the quote tests script and opens the quotes list or a single quote
 * on top of them. A test starts from a plain row, changes the keys it cares about, wraps the
 * result with quotesJson or bundleJson and hands it to the books before it opens a page. The open
 * helpers return after the data has loaded and the page has settled, so widgets can be read at
 * once.
 */
#pragma once
// The quotes pages over the document editor's books on loopback, with quotes, their bundles and
// the sales documents written as the books server sends them.
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/screens/quotes/quote_view_screen.h"
#include "accounting/src/ui/screens/quotes/quotes_screen.h"
#include "tests/app/accounting/ui/screens/documents/document_editor_fixture.h"
#include "tests/app/accounting/ui/screens/quotes/quote_editor_fixture.h"
#include "tests/support/wait_for.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace oz::accounting::quotes_test {

inline QString quoteDay(QDate day)
{
    return day.toString(Qt::ISODate);
}

// An open quote of customer c1 dated today, valid for 30 days.
inline QJsonObject quoteRow(const QString &id, const QString &number)
{
    return {{"id", id},
            {"number", number},
            {"contactId", "c1"},
            {"date", quoteDay(today())},
            {"expiryDate", quoteDay(today().addDays(30))},
            {"status", "open"},
            {"projectId", QJsonValue()},
            {"reference", QJsonValue()},
            {"notes", QJsonValue()},
            {"terms", QJsonValue()},
            {"subtotalMinor", 100'000},
            {"taxMinor", 5'000},
            {"totalMinor", 105'000},
            {"invoiceDocumentId", QJsonValue()},
            {"createdBy", QJsonValue()},
            {"createdAt", "2026-01-05T09:00:00Z"}};
}

// For the `quotes.list` answer. The order of the vector is kept, and the list tests rely on it
// when they read rows by index.
inline QByteArray quotesJson(const std::vector<QJsonObject> &quotes)
{
    QJsonArray list;
    for (const QJsonObject &quote : quotes)
        list.append(quote);
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

// `contact` is null, and so is `invoice` unless a caller passes one, usually made with
// documentJson.
inline QByteArray bundleJson(const QJsonObject &quote, const QJsonArray &lines, const QJsonValue &invoice = QJsonValue())
{
    const QJsonObject bundle{{"quote", quote}, {"lines", lines}, {"contact", QJsonValue()}, {"invoice", invoice}};
    return QJsonDocument(bundle).toJson(QJsonDocument::Compact);
}

// Writes a list of one document and takes its first element, so a bundle's invoice has the same
// form as a row of the documents list.
inline QJsonValue documentJson(const TradeDocument &document)
{
    return QJsonDocument::fromJson(documents_test::rowsJson(std::vector{document})).array().at(0);
}

class QuotesFixture : public QuoteEditorFixture
{
protected:
    void SetUp() override
    {
        QuoteEditorFixture::SetUp();
        // Empty answers let a test that does not care about quotes or documents open its page; a
        // test that does sets its own afterwards.
        books.answer("quotes.list", "[]");
        serve({});
    }

    QuotesScreen *openList(int width = 1280)
    {
        auto *screen = new QuotesScreen(container.ref());
        show(screen, width);
        // EXPECT and not ASSERT, because gtest's ASSERT returns without a value and cannot be used
        // in a function that returns a pointer. After a timeout the screen is therefore still
        // returned.
        EXPECT_TRUE(oz::test::waitUntil([this] { return container.read(quotesProvider).value() && listsLoaded(); }, 5000));
        settle();
        return screen;
    }

    // The page of quote `id` pushed over a section root, once it has loaded.
    QuoteViewScreen *openView(const QString &id, int width = 1280)
    {
        auto *view = new QuoteViewScreen(container.ref(), id);
        // The empty page beneath gives the view something to close onto, which the delete test
        // needs when it counts pages.
        show(new QWidget, width);
        section->push(view, QStringLiteral("quoteView"));
        EXPECT_TRUE(oz::test::waitUntil([view] { return view->header() != nullptr; }, 5000));
        EXPECT_TRUE(oz::test::waitUntil([this] { return listsLoaded(); }, 5000));
        settle();
        return view;
    }
};

} // namespace oz::accounting::quotes_test
