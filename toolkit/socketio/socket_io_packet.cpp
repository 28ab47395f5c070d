/*
 * Builds the wire text part by part in the order SocketIoFrame::decode reads it, leaving out the
 * namespace "/", a missing id and a null payload.
 */
#include "toolkit/socketio/socket_io_packet.h"

namespace tk {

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
    // Text that is not UTF-8 gets replacement characters instead of making dump throw.
    if (!data.is_null())
        text += data.dump(-1, ' ', false, Json::error_handler_t::replace);
    return text;
}

} // namespace tk
