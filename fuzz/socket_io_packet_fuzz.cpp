// Any frame text: decoded or refused with SocketIoParseError; a decoded packet encodes to a
// text that decodes to the same packet (attachment count included).
#include "toolkit/socketio/socket_io_frame.h"
#include "toolkit/socketio/socket_io_packet.h"

#include <cstdint>
#include <cstdlib>

namespace {

tk::SocketIoPacket decoded(std::string_view text)
{
    const tk::SocketIoFrame frame = tk::SocketIoFrame::decode(text);
    return {.type = frame.type, .nsp = frame.nsp, .id = frame.id, .data = frame.data ? frame.data->toJson() : tk::Json(),
            .attachments = frame.attachments};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    tk::SocketIoPacket packet;
    try {
        packet = decoded(text);
    } catch (const tk::SocketIoParseError &) {
        return 0;
    }
    if (decoded(packet.encode()) != packet)
        std::abort();
    return 0;
}
