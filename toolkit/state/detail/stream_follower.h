#pragma once
// The untyped part of a stream provider's build: its element follows the stream's events and
// errors until the build's scope goes. Compiled once; the typed StreamProvider gives the two
// steps that turn an event or an error into the element's next value.
#include "toolkit/async/detail/stream_state.h"
#include "toolkit/state/detail/element_base.h"

#include <QObject>

#include <exception>
#include <memory>

namespace tk::detail {

using EventStep = void (*)(ElementBase &element, const void *event);
using ErrorStep = void (*)(ElementBase &element, std::exception_ptr error);

// `scope` is the build's: the element outlives every delivery made to it.
void followStream(ElementBase &element, const std::shared_ptr<StreamState> &stream, QObject *scope, EventStep onEvent,
                  ErrorStep onError);

} // namespace tk::detail
