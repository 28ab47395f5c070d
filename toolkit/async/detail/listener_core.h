#pragma once
// The shared part of one stream listener: whether it still receives events, and how to
// cancel it (set by the stream it listens to).
#include "toolkit/async/future.h"

#include <functional>

namespace tk::detail {

struct ListenerCore {
    bool active = true;
    std::function<Future<void>()> cancel;
};

} // namespace tk::detail
