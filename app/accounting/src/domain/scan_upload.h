#pragma once
// One page or file of a supplier's bill to be read by the server: a PDF, or a photo of a page.
// Files come from the user's disk (read whole, up to a size the server accepts) or from a
// phone's relayed scan.
#include <QByteArray>
#include <QString>

#include <optional>

namespace oz::accounting {

struct ScanUpload {
    // Larger files are refused before anything is sent.
    static constexpr qint64 kMaxFileBytes = 20 * 1024 * 1024;

    QString name; // the file's name, or "Page 2" for a photo taken on the phone
    QString mimeType;
    QByteArray data;

    // By the text after the name's last point, in any case: "application/pdf", "image/jpeg",
    // "image/png" or "image/webp"; none for any other type.
    [[nodiscard]] static std::optional<QString> mimeTypeFor(const QString &name);

    // The file at `path`, named after it. Throws AccountingException with a sentence for the
    // user when the file is not a PDF or image, is larger than kMaxFileBytes or can't be read.
    [[nodiscard]] static ScanUpload fromFile(const QString &path);

    friend bool operator==(const ScanUpload &, const ScanUpload &) = default;
};

} // namespace oz::accounting
