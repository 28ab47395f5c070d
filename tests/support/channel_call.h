#pragma once
// Calling a host channel from a test body: the answer, or the PlatformException the call
// failed with. Both run the event loop until the answer comes and fail with WaitTimeout rather
// than hang.
#include "toolkit/channels/method_channel.h"

#include <chrono>
#include <optional>

namespace oz::test {

// A loaded machine's patience, not a measure: text recognition of a page takes seconds of CPU on
// its own, and several times that while the rest of the suite runs beside it.
inline constexpr std::chrono::milliseconds kChannelTimeout{30000};

// Throws the call's PlatformException.
tk::Json callChannel(const QString &channel, const QString &method, tk::Json arguments = nullptr);

// The failure of a call, or nothing when it succeeded.
[[nodiscard]] std::optional<tk::PlatformException> channelFailure(const QString &channel, const QString &method,
                                                                 tk::Json arguments = nullptr);

} // namespace oz::test
