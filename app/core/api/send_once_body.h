#pragma once
// The body of a request that changes data, handed to Qt as a device that cannot be rewound.
// Qt sends a request again, unasked, when its connection closes before the answer; for that it
// rewinds the body, and a body that refuses makes the reply fail instead (ContentReSendError),
// so that the server gets the request once. Owned by the request's reply.
#include <QByteArray>
#include <QIODevice>

namespace oz {

class SendOnceBody final : public QIODevice
{
public:
    SendOnceBody(QByteArray bytes, QObject *parent);

    // Random access, so that Qt reads it in place rather than copying it into a buffer of its
    // own, which it could rewind.
    [[nodiscard]] bool isSequential() const override { return false; }
    [[nodiscard]] qint64 size() const override { return m_bytes.size(); }
    // Refused: reading the body again would send the request again.
    bool reset() override { return false; }
    // Only where it stands, for the same reason.
    bool seek(qint64 position) override { return position == pos() && QIODevice::seek(position); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    QByteArray m_bytes;
};

} // namespace oz
