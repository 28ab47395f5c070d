#pragma once
// A company logo made ready for the books: its type told by its first bytes (PNG or JPEG, the
// file's name plays no part), its pixel size read by decoding it, and, when it is larger than
// 1000 pixels on a side or 1 MB, decoded again at most 1000 pixels on its longer side and
// written as PNG. Unusable files fail with an AccountingException the user is shown as it is.
#include <QCoro/QCoroTask>

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace oz::accounting {

inline constexpr qsizetype kLogoFileLimit = 1'048'576;
inline constexpr int kLogoLongestSide = 1000;

inline const QString kLogoNotAnImage = QStringLiteral("Choose a PNG or JPEG image.");
inline const QString kLogoUnreadable = QStringLiteral("That image could not be read.");
inline const QString kLogoTooDetailed =
    QStringLiteral("That image is too detailed to use as a logo (over 1 MB). Try a simpler or smaller file.");

struct LogoUpload {
    QByteArray bytes;
    QString mimeType; // "image/png" or "image/jpeg"
    QSize pixels;
};

// "image/png", "image/jpeg", or none for anything else.
[[nodiscard]] std::optional<QString> logoMimeOf(const QByteArray &bytes);

// The whole preparation, on the calling thread.
[[nodiscard]] LogoUpload prepareLogoUpload(const QByteArray &file);
// The same on a worker thread: decoding and encoding a large image takes a while.
[[nodiscard]] QCoro::Task<LogoUpload> prepareLogoUploadOnWorker(QByteArray file);

// Stored image bytes decoded on a worker thread; a null image when they do not decode.
[[nodiscard]] QCoro::Task<QImage> logoImageOnWorker(QByteArray bytes);

} // namespace oz::accounting
