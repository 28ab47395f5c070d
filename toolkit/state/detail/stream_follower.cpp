/*
 * Passes a stream's events and errors to two plain function steps, each given the element to
 * update.
 */
#include "toolkit/state/detail/stream_follower.h"

namespace tk::detail {

void followStream(ElementBase &element, const std::shared_ptr<StreamState> &stream, QObject *scope, EventStep onEvent,
                  ErrorStep onError)
{
    // The callbacks hold element by reference, so scope must end before it.
    stream->listen(
        scope, [&element, onEvent](const void *event) { onEvent(element, event); },
        [&element, onError](std::exception_ptr error) { onError(element, std::move(error)); }, {});
}

} // namespace tk::detail
