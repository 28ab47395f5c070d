#pragma once
// How far a request got on the wire, as HttpTransport reports it: connected and writing the
// request, then written whole and waiting for the answer. Each is reported once, in order.
#include <functional>

namespace oz {

enum class HttpPhase { sending, receiving };

using HttpPhaseListener = std::function<void(HttpPhase)>;

} // namespace oz
