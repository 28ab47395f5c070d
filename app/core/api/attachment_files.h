#pragma once
// Reads a task attachment's file from the address the server gave for it. Those addresses are
// their own permission, so the requests carry no header at all, least of all the sign-in
// token. Images are kept in a small memory cache, so a card and its preview fetch one once.
// Held by the session's attachmentFilesProvider.
#include "core/api/http_transport.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <list>
#include <utility>

namespace oz {

class AttachmentFiles final
{
public:
    static constexpr qsizetype kCacheBytes = qsizetype(24) * 1024 * 1024;

    // The file as text (see decodeTextBody); any status but 200 fails "Failed to load (<status>)".
    [[nodiscard]] QCoro::Task<QString> fetchText(QString url);
    // The file's bytes; any status but 200 fails "Download failed (<status>)".
    [[nodiscard]] QCoro::Task<QByteArray> download(QString url);
    // An image's bytes, from the cache when fetched before; fails as fetchText does.
    [[nodiscard]] QCoro::Task<QByteArray> imageBytes(QString url);

private:
    [[nodiscard]] QCoro::Task<HttpResponse> get(QString url);
    void remember(const QString &url, const QByteArray &bytes);

    HttpTransport m_transport;
    // Most recently used first; at most kCacheBytes of images in all.
    std::list<std::pair<QString, QByteArray>> m_images;
    qsizetype m_cachedBytes = 0;
};

} // namespace oz
