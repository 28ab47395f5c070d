#pragma once
// The books an accounting editor's benchmark works against: the real Socket.IO peer handing
// the POSTs to a loopback server that answers the settings, one purchases account and one 5 %
// tax code, and a provider container over that session. Made on the first benchmark, once the
// application stands, and dropped before it goes.
#include "accounting/src/data/schema/account.h"
#include "accounting/src/data/schema/tax_code.h"
#include "accounting/src/data/wire_serializer.h"
#include "accounting/src/providers/accounting_scope.h"
#include "tests/app/accounting/ui/books_peer.h"

#include <toolkit/state/provider_container.h>

#include <memory>

namespace oz::accounting::bench {

template<typename Row>
QByteArray oneRowJson(const Row &row)
{
    tk::Json list = tk::Json::array();
    list.push_back(row.toJson(wireSerializer()));
    return QByteArray::fromStdString(list.dump());
}

class EditorBenchBooks final
{
public:
    // False when the peer did not start.
    bool ready()
    {
        if (m_books)
            return m_books->started();
        m_books = std::make_unique<test::BooksPeer>();
        if (!m_books->started())
            return false;
        answer(*m_books);
        m_container = std::make_unique<tk::ProviderContainer>(std::vector{sessionProvider.overrideWithValue(m_books->session())});
        return true;
    }

    void reset()
    {
        m_container.reset();
        m_books.reset();
    }

    [[nodiscard]] test::BooksPeer &books() const { return *m_books; }
    [[nodiscard]] tk::Ref ref() const { return m_container->ref(); }

private:
    static void answer(test::BooksPeer &books)
    {
        BookSettings settings;
        settings.setupComplete = true;
        books.answer(QStringLiteral("settings.load"), test::settingsResult(settings));
        books.answer(QStringLiteral("settings.accountIdFor"), "\"purchases\"");
        Account purchases;
        purchases.id = QStringLiteral("purchases");
        purchases.code = QStringLiteral("5000");
        purchases.name = QStringLiteral("Purchases");
        purchases.subtype = AccountSubtype::costOfSales;
        purchases.isActive = true;
        purchases.createdAt = QDateTime(QDate(2025, 1, 1), QTime());
        books.answer(QStringLiteral("chart.accounts"), oneRowJson(purchases));
        TaxCode standard;
        standard.id = QStringLiteral("vat5");
        standard.code = QStringLiteral("SR");
        standard.name = QStringLiteral("Standard");
        standard.rate = 5;
        standard.isActive = true;
        standard.createdAt = purchases.createdAt;
        books.answer(QStringLiteral("chart.taxCodes"), oneRowJson(standard));
    }

    std::unique_ptr<test::BooksPeer> m_books;
    std::unique_ptr<tk::ProviderContainer> m_container;
};

} // namespace oz::accounting::bench
