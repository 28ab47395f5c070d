/*
 * Sends one method call over a host channel and waits, up to a time limit, for its answer or its
 * failure.
 */
#include "tests/support/channel_call.h"

#include "tests/support/wait_for.h"

namespace oz::test {

tk::Json callChannel(const QString &channel, const QString &method, tk::Json arguments)
{
    return waitForTask(tk::MethodChannel(channel).invokeMethod(method, std::move(arguments)), kChannelTimeout);
}

std::optional<tk::PlatformException> channelFailure(const QString &channel, const QString &method, tk::Json arguments)
{
    try {
        callChannel(channel, method, std::move(arguments));
    } catch (const tk::PlatformException &failure) {
        // Only a PlatformException becomes a result; a timeout still reaches the test as an
        // exception.
        return failure;
    }
    return std::nullopt;
}

} // namespace oz::test
