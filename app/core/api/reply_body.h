#pragma once
// Takes a network reply's body as it arrives, a chunk in the turn it came, into one buffer
// sized from the reply's Content-Length, so that the GUI thread never copies a large body
// whole in one turn (a 64 MB reply read at its end held the loop for tens of milliseconds),
// and hands the finished body over without a copy. Made by HttpTransport::send beside the
// reply it reads, before the reply can have data; the reply must outlive it or be deleted.
#include <QByteArray>
#include <QMetaObject>
#include <QPointer>

class QNetworkReply;

namespace oz {

class ReplyBody final
{
public:
    explicit ReplyBody(QNetworkReply *reply);
    ~ReplyBody();
    ReplyBody(const ReplyBody &) = delete;
    ReplyBody &operator=(const ReplyBody &) = delete;

    // The whole body, once the reply has finished: what is still unread is taken first.
    [[nodiscard]] QByteArray take();

private:
    void takeAvailable();

    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    QMetaObject::Connection m_readyRead;
};

} // namespace oz
