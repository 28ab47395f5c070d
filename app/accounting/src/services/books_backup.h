#pragma once
// A books backup file read back and checked: the whole decoded object, ready to be shown
// (row counts, company name, when it was made) and restored.
#include <toolkit/json/json.h>

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>

#include <optional>

namespace oz::accounting {

class BooksBackup final
{
public:
    static constexpr const char *kFormat = "ozmira-books";
    static constexpr int kVersion = 1;

    BooksBackup(tk::Json json, bool fromOtherOrganization);

    // Reads and checks the file at `path`; fails with an AccountingException whose message
    // the user is shown. `organizationId` is the organization that has the books open.
    [[nodiscard]] static QCoro::Task<BooksBackup> read(QString path, QString organizationId);
    // The checks of read() on a file's bytes, whatever they hold.
    [[nodiscard]] static BooksBackup fromBytes(const QByteArray &bytes, const QString &organizationId);
    // The bytes of the file at `path`; throws the AccountingException of a file that cannot be read.
    [[nodiscard]] static QByteArray fileBytes(const QString &path);

    [[nodiscard]] const tk::Json &json() const { return m_json; }
    // True when the file names another organization, or none.
    [[nodiscard]] bool fromOtherOrganization() const { return m_fromOtherOrganization; }

    // Rows of `table` in the backup: 0 when it is missing or not a list.
    [[nodiscard]] qint64 count(const QString &table) const;
    // The first text "value" of a "companyName" entry of the settings rows.
    [[nodiscard]] std::optional<QString> companyName() const;
    // "exportedAt" in local time; nothing when absent or not a date-time.
    [[nodiscard]] std::optional<QDateTime> exportedAt() const;

private:
    tk::Json m_json;
    bool m_fromOtherOrganization;
};

} // namespace oz::accounting
