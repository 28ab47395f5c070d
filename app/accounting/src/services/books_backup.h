#pragma once
// A books backup file read back and checked, ready to be shown (row counts, company name, when
// it was made) and restored. It keeps the file's JSON text as read, which is what a restore
// sends, and the few facts the restore dialog shows; the decoded tree is never kept, so a backup
// costs its text once, and copies of it share that text.
#include <QCoro/QCoroTask>
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>

namespace oz::accounting {

class BooksBackup final
{
public:
    static constexpr const char *kFormat = "ozmira-books";
    static constexpr int kVersion = 1;
    // The largest file read as a backup, checked before a byte of it is read. Checking a backup
    // parses the whole text at once (the parser's tape and strings take about twice the text
    // again), and a restore sends the text in one request beside it, so a file of this size costs
    // some 250 MB while it is checked. The books of an organization of many years with tens of
    // thousands of documents export well under it; a larger file is refused, never read.
    static constexpr qint64 kMaxFileBytes = 64LL * 1024 * 1024;

    // Reads and checks the file at `path` on a worker thread; fails with an AccountingException
    // whose message the user is shown. `organizationId` is the organization that has the books open.
    [[nodiscard]] static QCoro::Task<BooksBackup> read(QString path, QString organizationId);
    // The checks of read() on a file's bytes, whatever they hold. A UTF-8 byte-order mark
    // before the text is passed over, as editors write one.
    [[nodiscard]] static BooksBackup fromBytes(QByteArray bytes, const QString &organizationId);
    // The bytes of the file at `path`; throws the AccountingException of a file that cannot be
    // read or is larger than kMaxFileBytes.
    [[nodiscard]] static QByteArray fileBytes(const QString &path);

    // The backup's JSON text, without a byte-order mark: what a restore sends.
    [[nodiscard]] const QByteArray &text() const { return m_text; }
    // True when the file names another organization, or none.
    [[nodiscard]] bool fromOtherOrganization() const { return m_fromOtherOrganization; }

    // Rows of `table` in the backup: 0 when it is missing or not a list.
    [[nodiscard]] qint64 count(const QString &table) const { return m_counts.value(table, 0); }
    // The first text "value" of a "companyName" entry of the settings rows.
    [[nodiscard]] std::optional<QString> companyName() const { return m_companyName; }
    // "exportedAt" in local time; nothing when absent or not a date-time.
    [[nodiscard]] std::optional<QDateTime> exportedAt() const;

private:
    BooksBackup() = default;

    QByteArray m_text;
    QHash<QString, qint64> m_counts;
    std::optional<QString> m_companyName;
    std::optional<QString> m_exportedAt;
    bool m_fromOtherOrganization = true;
};

} // namespace oz::accounting
