#pragma once
// Raised by a realtime client asked to send while its socket is absent or not connected.
#include <stdexcept>

namespace oz {

class WebSocketStateError final : public std::logic_error
{
public:
    WebSocketStateError() : std::logic_error("WebSocket is not connected. Call connect() first.") {}
};

} // namespace oz
