#pragma once
// What awaiting a tk::Future throws when its Completer was destroyed without completing it.
#include <stdexcept>

namespace tk {

class BrokenPromise : public std::logic_error
{
public:
    BrokenPromise() : std::logic_error("the operation was abandoned before it completed") {}
};

} // namespace tk
