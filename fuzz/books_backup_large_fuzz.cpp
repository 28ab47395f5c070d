// Books backups of many megabytes, made from the input: its first byte picks how many times the
// rest is repeated as the rows of one table (up to beyond the size a backup may have), and the
// file is read as a restore reads it. Each reads whole or fails with AccountingException, never
// with another exception, a crash or undefined behaviour, and one past the size limit is refused.
#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/services/books_backup.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using oz::accounting::BooksBackup;
    if (size < 2)
        return 0;
    const QByteArray row(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    // Scales from a few kilobytes to a little past the limit, so both sides of it are reached.
    const qint64 target = (BooksBackup::kMaxFileBytes + 4096) * (data[0] + 1) / 256;
    const qsizetype repeats = qsizetype(std::max<qint64>(1, target / (row.size() + 1)));
    QByteArray text = R"({"format":"ozmira-books","version":1,"organizationId":"org-1","tables":{"journal_entries":[)";
    text.reserve(text.size() + repeats * (row.size() + 1) + 8);
    for (qsizetype each = 0; each < repeats; ++each) {
        if (each > 0)
            text += ',';
        text += row;
    }
    text += "]}}";
    const bool tooLarge = text.size() > BooksBackup::kMaxFileBytes;
    try {
        const BooksBackup backup = BooksBackup::fromBytes(std::move(text), QStringLiteral("org-1"));
        if (tooLarge)
            std::abort(); // read past the limit
        (void)backup.count(QStringLiteral("journal_entries"));
        (void)backup.companyName();
        (void)backup.exportedAt();
    } catch (const oz::accounting::AccountingException &) {
    }
    return 0;
}
