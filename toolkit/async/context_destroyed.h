#pragma once
// Thrown out of a tk::guarded await when its context QObject was destroyed meanwhile. It is
// deliberately not a std::exception, so that `catch (const std::exception &)` in a coroutine
// lets it pass; tk::launch ends such a task quietly.
namespace tk {

struct ContextDestroyed {
};

} // namespace tk
