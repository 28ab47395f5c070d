#include "core/api/reply_body.h"

#include "core/api/http_transport.h"

#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>

namespace oz {
namespace {

// Bodies up to this size grow as they come; a copy of this much costs well under a millisecond.
constexpr qint64 kSmallBody = qint64(1) << 20;

// The room to reserve for `needed` bytes of a body announced as `announced` (0 when not). A body
// that may grow past kSmallBody gets the cap's room at once: reserved, not touched, its pages
// are faulted in chunk by chunk as the body comes, and it is never moved to a larger buffer,
// which would copy all that came so far in one turn. Announced lengths are not trusted (a
// compressed body grows past its own), and past the cap the transport's watch aborts the reply.
qint64 roomFor(qint64 needed, qint64 announced)
{
    const qint64 expected = std::max(needed, announced);
    if (expected <= kSmallBody)
        return std::max(expected, 2 * needed);
    return std::max(needed, HttpTransport::kMaxReplyBytes);
}

} // namespace

ReplyBody::ReplyBody(QNetworkReply *reply) : m_reply(reply)
{
    m_readyRead = QObject::connect(reply, &QIODevice::readyRead, reply, [this] { takeAvailable(); });
}

ReplyBody::~ReplyBody()
{
    QObject::disconnect(m_readyRead);
}

void ReplyBody::takeAvailable()
{
    if (!m_reply)
        return;
    const qint64 available = m_reply->bytesAvailable();
    if (available <= 0)
        return;
    const qsizetype at = m_body.size();
    const qint64 needed = qint64(at) + available;
    if (needed > m_body.capacity())
        m_body.reserve(qsizetype(roomFor(needed, m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong())));
    m_body.resize(at + qsizetype(available));
    const qint64 read = m_reply->read(m_body.data() + at, available);
    m_body.resize(at + qsizetype(std::max<qint64>(read, 0)));
}

QByteArray ReplyBody::take()
{
    takeAvailable();
    // Gives the unused room back; a buffer that large is the system's own mapping and shrinks
    // in place.
    if (m_body.capacity() > kSmallBody)
        m_body.squeeze();
    return std::move(m_body);
}

} // namespace oz
