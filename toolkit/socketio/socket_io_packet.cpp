#include "toolkit/socketio/socket_io_packet.h"

#include "toolkit/json/json_document.h"

#include <charconv>

namespace tk {

namespace {

SocketIoPacket::Type typeOf(char digit)
{
    if (digit < '0' || digit > '6')
        throw SocketIoParseError("unknown packet type");
    return static_cast<SocketIoPacket::Type>(digit - '0');
}

void checkPayload(const SocketIoPacket &packet)
{
    using Type = SocketIoPacket::Type;
    const Json &data = packet.data;
    switch (packet.type) {
    case Type::Connect:
        if (!data.is_null() && !data.is_object())
            throw SocketIoParseError("CONNECT payload must be an object");
        break;
    case Type::Disconnect:
        // None, as the protocol has it; a number there would read back as an acknowledgement id.
        if (!data.is_null())
            throw SocketIoParseError("DISCONNECT carries no payload");
        break;
    case Type::ConnectError:
        if (!data.is_object() && !data.is_string())
            throw SocketIoParseError("CONNECT_ERROR payload must be an object or a text");
        break;
    case Type::Event:
    case Type::BinaryEvent:
        if (!data.is_array() || data.empty() || !data.front().is_string())
            throw SocketIoParseError("EVENT payload must be a list starting with the event name");
        break;
    case Type::Ack:
    case Type::BinaryAck:
        if (!data.is_array())
            throw SocketIoParseError("ACK payload must be a list");
        if (!packet.id)
            throw SocketIoParseError("ACK without an id");
        break;
    }
}

} // namespace

std::string SocketIoPacket::encode() const
{
    std::string text(1, char('0' + int(type)));
    if (type == Type::BinaryEvent || type == Type::BinaryAck)
        text += std::to_string(attachments) + '-';
    if (nsp != QLatin1String("/")) {
        text += nsp.toStdString();
        text += ',';
    }
    if (id)
        text += std::to_string(*id);
    if (!data.is_null())
        text += data.dump(-1, ' ', false, Json::error_handler_t::replace);
    return text;
}

SocketIoPacket SocketIoPacket::decode(std::string_view text)
{
    if (text.empty())
        throw SocketIoParseError("empty packet");
    SocketIoPacket packet;
    packet.type = typeOf(text.front());
    std::size_t at = 1;

    if (packet.type == Type::BinaryEvent || packet.type == Type::BinaryAck) {
        const std::size_t dash = text.find('-', at);
        if (dash == std::string_view::npos || dash == at)
            throw SocketIoParseError("binary packet without an attachment count");
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + dash, packet.attachments);
        if (error != std::errc() || end != text.data() + dash || packet.attachments < 0)
            throw SocketIoParseError("bad attachment count");
        at = dash + 1;
    }

    if (at < text.size() && text[at] == '/') {
        const std::size_t comma = text.find(',', at);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        packet.nsp = QString::fromUtf8(text.data() + at, qsizetype(end - at));
        at = comma == std::string_view::npos ? end : comma + 1;
    }

    const std::size_t idStart = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        ++at;
    if (at > idStart) {
        if (at - idStart > 15)
            throw SocketIoParseError("acknowledgement id too long");
        packet.id = std::stoll(std::string(text.substr(idStart, at - idStart)));
    }

    if (at < text.size()) {
        try {
            packet.data = JsonDocument::parseToJson(text.substr(at));
        } catch (const JsonParseError &error) {
            throw SocketIoParseError(std::string("payload ") + error.what());
        }
    }
    checkPayload(packet);
    return packet;
}

} // namespace tk
