// Any frame text: decoded or refused with SocketIoParseError; a decoded packet encodes to a
// text that decodes to the same packet (attachment count included).
#include "toolkit/socketio/socket_io_packet.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    tk::SocketIoPacket packet;
    try {
        packet = tk::SocketIoPacket::decode(text);
    } catch (const tk::SocketIoParseError &) {
        return 0;
    }
    if (tk::SocketIoPacket::decode(packet.encode()) != packet)
        std::abort();
    return 0;
}
