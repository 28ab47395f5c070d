#pragma once
// How a SocketIoClient connects and reconnects. The defaults are the usual ones of Socket.IO
// clients; tests shorten the delays.
#include "toolkit/json/json.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace tk {

struct SocketIoOptions {
    // Sent with every CONNECT, the first and each after a reconnection; null sends none.
    Json auth = Json();
    bool reconnection = true;
    // Whether a namespace the server ended ("io server disconnect", as a graceful restart does)
    // is joined again with the same back-off as a lost connection. Off, the usual clients'
    // way: the client stays away until connect() is called again.
    bool reconnectAfterServerDisconnect = false;
    std::optional<int> reconnectionAttempts; // none: unlimited
    std::chrono::milliseconds reconnectionDelay{1000};
    std::chrono::milliseconds reconnectionDelayMax{5000};
    double randomizationFactor = 0.5;
    // How long one attempt may take to get the server's Engine.IO handshake.
    std::chrono::milliseconds timeout{20000};
    QString path = QStringLiteral("/socket.io/");
    // Source of the back-off's randomness, values in [0, 1); none uses the global generator.
    std::function<double()> random;
};

} // namespace tk
