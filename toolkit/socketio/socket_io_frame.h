#pragma once
// One Socket.IO packet as it came off the wire: the header of a SocketIoPacket and its payload
// read in place from the parsed frame, so that a listener decodes its records from the frame's
// own nodes, with no tree made in between. The payload node owns the parsed text.
#include "toolkit/json/json_node.h"
#include "toolkit/socketio/socket_io_packet.h"

#include <QString>

#include <optional>
#include <string_view>

namespace tk {

struct SocketIoFrame {
    SocketIoPacket::Type type = SocketIoPacket::Type::Event;
    QString nsp = QStringLiteral("/");
    std::optional<qint64> id;
    std::optional<JsonNode> data; // none when the packet carries no payload
    int attachments = 0;

    // Throws SocketIoParseError on text that is not a packet, or whose payload does not fit
    // its type (an event must be a list starting with its name, an ack a list), or is nested
    // deeper than JsonDocument::kMaxDepth.
    [[nodiscard]] static SocketIoFrame decode(std::string_view text);
};

} // namespace tk
