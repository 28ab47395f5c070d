#pragma once
// The update's transfer and unpacking.
#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <functional>

class QObject;

namespace oz {

using DownloadProgress = std::function<void(double fraction)>;

// Streams the body at `url` into `destination` (truncated first), calling `onProgress` with
// received ÷ declared length per chunk; without a declared length nothing is reported. Only a
// 200 reply from an http or https address counts: another scheme, any other status, a
// transport failure, a failed write or a failing callback throws std::runtime_error.
// Redirects are not followed. Destroying `owner` aborts the transfer.
[[nodiscard]] QCoro::Task<> downloadFile(QUrl url, QString destination, DownloadProgress onProgress, QObject *owner);

// Unpacks the zip archive into `folder` with "/usr/bin/unzip -o", its output going to the
// console as it comes. Throws std::runtime_error when unzip cannot start or exits non-zero.
[[nodiscard]] QCoro::Task<> unzipFile(QString archive, QString folder);

} // namespace oz
