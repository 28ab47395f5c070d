#pragma once
// One Socket.IO (protocol 5) packet as it travels inside an Engine.IO message: a type, the
// namespace, an optional acknowledgement id and a JSON payload. Pure value; the client owns
// the rules about which packet may come when.
#include "toolkit/json/json.h"

#include <QString>

#include <optional>
#include <stdexcept>
#include <string>

namespace tk {

// A packet that does not follow the protocol's grammar.
class SocketIoParseError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct SocketIoPacket {
    enum class Type { Connect = 0, Disconnect = 1, Event = 2, Ack = 3, ConnectError = 4, BinaryEvent = 5, BinaryAck = 6 };

    Type type = Type::Event;
    QString nsp = QStringLiteral("/");
    std::optional<qint64> id;
    Json data; // null when the packet carries no payload
    int attachments = 0; // binary packets only: how many binary frames follow

    // The wire text: type digit, "<nsp>," unless the namespace is "/", the id, the payload.
    // SocketIoFrame::decode reads it back.
    [[nodiscard]] std::string encode() const;

    friend bool operator==(const SocketIoPacket &, const SocketIoPacket &) = default;
};

} // namespace tk
