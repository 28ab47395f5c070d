// Any file chosen as a books backup: it reads whole or fails with AccountingException (the
// user's sentence), never with another exception, a crash (deep nesting included) or undefined
// behaviour; what the restore dialog shows of a read backup is read without failing.
#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/services/books_backup.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const oz::accounting::BooksBackup backup = oz::accounting::BooksBackup::fromBytes(bytes, QStringLiteral("org-1"));
        for (const char *table : {"journal_entries", "trade_documents", "payments", "products"})
            (void)backup.count(QString::fromLatin1(table));
        (void)backup.companyName();
        (void)backup.exportedAt();
        (void)backup.text().size(); // what the restore sends
    } catch (const oz::accounting::AccountingException &) {
    }
    return 0;
}
