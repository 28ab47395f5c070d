/*
 * Serves the held bytes read-only, from wherever the device stands.
 */
#include "core/api/send_once_body.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace oz {

SendOnceBody::SendOnceBody(QByteArray bytes, QObject *parent) : QIODevice(parent), m_bytes(std::move(bytes))
{
    open(QIODevice::ReadOnly);
}

qint64 SendOnceBody::readData(char *data, qint64 maxSize)
{
    // Zero at the end: with 10 bytes and pos() at 8, a 4-byte read copies 2.
    const qint64 count = std::clamp<qint64>(m_bytes.size() - pos(), 0, maxSize);
    std::memcpy(data, m_bytes.constData() + pos(), std::size_t(count));
    return count;
}

qint64 SendOnceBody::writeData(const char *, qint64)
{
    return -1;
}

} // namespace oz
