#pragma once
// Books on loopback that hold a shop's worth of work: customers and suppliers with long names,
// invoices, bills, quotes and accounts with amounts in the millions, so that the books' pages
// are read with what a busy year puts in them.
#include "accounting/src/data/date_span.h"
#include "tests/app/accounting/ui/books_peer.h"

#include <QSet>
#include <QStringList>

namespace oz::test {

// The books' year, which the reports ask for.
inline const accounting::DateSpan kBooksYear(QDate(2026, 1, 1), QDate(2026, 12, 31));

class BooksShop final
{
public:
    BooksShop();

    // The operations the pages asked that the books do not answer.
    [[nodiscard]] QStringList unanswered() const;

    accounting::test::BooksPeer peer;

private:
    void answer(const QString &operation, const QByteArray &result);

    QSet<QString> m_answered;
};

} // namespace oz::test
