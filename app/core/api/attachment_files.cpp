/*
 * Fetches files by plain GET and turns any status but 200 into an exception that carries it. The
 * three public calls share get(); imageBytes() also goes through a least-recently-used list, whose
 * byte sizes m_cachedBytes sums.
 */
#include "core/api/attachment_files.h"

#include "core/wire/text_body_decoding.h"

#include <stdexcept>
#include <string>

namespace oz {
namespace {

[[noreturn]] void failWithFileStatus(const char *text, int status)
{
    throw std::runtime_error(std::string(text) + " (" + std::to_string(status) + ")");
}

} // namespace

QCoro::Task<HttpResponse> AttachmentFiles::get(QString url)
{
    HttpRequest request{.method = "GET", .url = QUrl(url), .timeLimit = HttpTransport::kFileTransferLimit};
    co_return co_await m_transport.send(std::move(request));
}

QCoro::Task<QString> AttachmentFiles::fetchText(QString url)
{
    const HttpResponse response = co_await get(std::move(url));
    if (response.statusCode != 200)
        failWithFileStatus("Failed to load", response.statusCode);
    co_return decodeTextBody(response.body, response.contentType);
}

QCoro::Task<QByteArray> AttachmentFiles::download(QString url)
{
    HttpResponse response = co_await get(std::move(url));
    if (response.statusCode != 200)
        failWithFileStatus("Download failed", response.statusCode);
    co_return std::move(response.body);
}

QCoro::Task<QByteArray> AttachmentFiles::imageBytes(QString url)
{
    for (auto it = m_images.begin(); it != m_images.end(); ++it) {
        if (it->first == url) {
            // Splicing relinks the node at the front without copying it, which keeps the list in
            // order of use for the eviction in remember().
            m_images.splice(m_images.begin(), m_images, it);
            QByteArray cached = m_images.front().second;
            co_return cached;
        }
    }
    const HttpResponse response = co_await get(url);
    if (response.statusCode != 200)
        failWithFileStatus("Failed to load", response.statusCode);
    remember(url, response.body);
    QByteArray bytes = response.body;
    co_return bytes;
}

void AttachmentFiles::remember(const QString &url, const QByteArray &bytes)
{
    // An image larger than the whole cache is shown, never kept.
    if (bytes.size() > kCacheBytes)
        return;
    m_images.emplace_front(url, bytes);
    m_cachedBytes += bytes.size();
    // With 20 MiB held, a new 6 MiB image makes 26, so images leave from the back until at most 24
    // remain. The new one fits by itself, so the loop stops before reaching it.
    while (m_cachedBytes > kCacheBytes) {
        m_cachedBytes -= m_images.back().second.size();
        m_images.pop_back();
    }
}

} // namespace oz
