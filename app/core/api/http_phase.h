#pragma once
// How far a request got on the wire, as HttpTransport reports it: on its way (Qt connects for
// it, or hands it to a connection it keeps), connected and writing the request, then written
// whole and waiting for the answer. Each is reported once, in order; a request still queued for
// one of the host's connections has reached none of them.
#include <functional>

namespace oz {

enum class HttpPhase { connecting, sending, receiving };

using HttpPhaseListener = std::function<void(HttpPhase)>;

} // namespace oz
