#pragma once
// A books file that an earlier version kept on this computer for one organization, found so
// that the setup screen can offer to upload it. The upload copies every table to the server
// in pages, then sets the file aside under a new name (or, when it cannot be renamed, records
// that it was uploaded), so that it is not offered again.
#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace oz::accounting {

class BooksApi;

class LocalBooks final
{
public:
    static constexpr int kPageSize = 1500;
    // A page also stops before its rows, as sent, pass this many bytes (a row larger than this
    // travels alone), so that no request body grows with the size of the rows.
    static constexpr qint64 kPageBytes = qint64(8) * 1024 * 1024;
    // What the user is told when the file itself fails: damaged, of another kind or version.
    static inline const QString kUnreadableFile =
        QStringLiteral("The books file on this computer couldn't be read, so the upload stopped. The file is left as it is.");

    // The file for `organizationId` in the documents folder; nothing when there is none, when
    // it was uploaded already, or when the folder cannot be asked for.
    [[nodiscard]] static QCoro::Task<std::optional<LocalBooks>> find(QString organizationId);

    // "ozmira_accounting_<id>.db", every character of the id other than A-Z, a-z, 0-9, "_"
    // and "-" replaced by "_".
    [[nodiscard]] static QString fileNameFor(const QString &organizationId);

    [[nodiscard]] const QString &path() const { return m_path; }

    // Checks the whole file, then sends every table and then the settings through `api`,
    // reporting the fraction done (0.0 first, 1.0 only once the server finished the import),
    // then retires the file. The file is opened read-only. Values travel as stored, BLOBs as
    // base64 text. Fails with the first failure as an AccountingException (a failure of the
    // file itself as kUnreadableFile, its detail logged), leaving the file as it was. On
    // success gives nothing, or the notice for the user that the file could not be renamed.
    // `pageBytes` bounds each page's rows as sent.
    [[nodiscard]] QCoro::Task<std::optional<QString>> upload(BooksApi &api, std::function<void(double)> progress,
                                                             qint64 pageBytes = kPageBytes) const;

private:
    LocalBooks(QString organizationId, QString path);

    // Renames the file to "<path>.uploaded-<local time>"; where that fails, records the upload.
    [[nodiscard]] QCoro::Task<std::optional<QString>> retire() const;

    QString m_organizationId;
    QString m_path;
};

} // namespace oz::accounting
