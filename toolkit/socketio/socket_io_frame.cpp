/*
 * Reads a packet from left to right with one index, `at`, which each part moves past itself: type
 * digit, attachment count for binary types, namespace, id, payload. A part that may be absent is
 * recognised by its first character. For example, 2/admin,12["move",1] gives an Event in "/admin"
 * with id 12 and a two-entry list. checkPayload then matches payload to type, which is what lets
 * the client use frame.data without testing it.
 */
#include "toolkit/socketio/socket_io_frame.h"

#include "toolkit/json/json_document.h"

#include <charconv>
#include <string>

namespace tk {
namespace {

SocketIoPacket::Type typeOf(char digit)
{
    if (digit < '0' || digit > '6')
        throw SocketIoParseError("unknown packet type");
    return static_cast<SocketIoPacket::Type>(digit - '0');
}

void checkPayload(const SocketIoFrame &frame)
{
    using Type = SocketIoPacket::Type;
    // A literal null counts as no payload. Every test below looks at `none` first, since
    // frame.data may be empty.
    const bool none = !frame.data || frame.data->isNull();
    switch (frame.type) {
    case Type::Connect:
        if (!none && !frame.data->isObject())
            throw SocketIoParseError("CONNECT payload must be an object");
        break;
    case Type::Disconnect:
        // None, as the protocol has it; a number there would read back as an acknowledgement id.
        if (!none)
            throw SocketIoParseError("DISCONNECT carries no payload");
        break;
    case Type::ConnectError:
        if (none || (!frame.data->isObject() && !frame.data->isText()))
            throw SocketIoParseError("CONNECT_ERROR payload must be an object or a text");
        break;
    case Type::Event:
    case Type::BinaryEvent:
        // The size is checked before the first entry is read.
        if (none || !frame.data->isList() || frame.data->size() == 0 || !(*frame.data->begin()).isText())
            throw SocketIoParseError("EVENT payload must be a list starting with the event name");
        break;
    case Type::Ack:
    case Type::BinaryAck:
        if (none || !frame.data->isList())
            throw SocketIoParseError("ACK payload must be a list");
        if (!frame.id)
            throw SocketIoParseError("ACK without an id");
        break;
    }
}

} // namespace

SocketIoFrame SocketIoFrame::decode(std::string_view text)
{
    using Type = SocketIoPacket::Type;
    if (text.empty())
        throw SocketIoParseError("empty packet");
    SocketIoFrame frame;
    frame.type = typeOf(text.front());
    std::size_t at = 1;

    if (frame.type == Type::BinaryEvent || frame.type == Type::BinaryAck) {
        const std::size_t dash = text.find('-', at);
        if (dash == std::string_view::npos || dash == at)
            throw SocketIoParseError("binary packet without an attachment count");
        // The number must fill all the text up to the dash. In 51-["a"] the count is 1 and reading
        // resumes at index 3; in 5["a-b"] the dash found lies in the payload and the bracket fails
        // the parse.
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + dash, frame.attachments);
        if (error != std::errc() || end != text.data() + dash || frame.attachments < 0)
            throw SocketIoParseError("bad attachment count");
        at = dash + 1;
    }

    if (at < text.size() && text[at] == '/') {
        const std::size_t comma = text.find(',', at);
        // Without a comma the namespace runs to the end, as in 1/admin.
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        frame.nsp = QString::fromUtf8(text.data() + at, qsizetype(end - at));
        at = comma == std::string_view::npos ? end : comma + 1;
    }

    const std::size_t idStart = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        ++at;
    if (at > idStart) {
        // Fifteen digits fit well within 64 bits, so stoll cannot overflow.
        if (at - idStart > 15)
            throw SocketIoParseError("acknowledgement id too long");
        frame.id = std::stoll(std::string(text.substr(idStart, at - idStart)));
    }

    if (at < text.size()) {
        try {
            frame.data = JsonDocument::parse(text.substr(at))->root();
        } catch (const JsonParseError &error) {
            // Rethrown as the one type the client catches around decode.
            throw SocketIoParseError(std::string("payload ") + error.what());
        }
    }
    // Last, because an ack is also checked for its id.
    checkPayload(frame);
    return frame;
}

} // namespace tk
