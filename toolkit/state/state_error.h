#pragma once
// A misuse of the state container: a circular dependency, a Ref used after its provider was
// disposed, a read while the container is being disposed. A programming error, never a
// condition to recover from.
#include <stdexcept>
#include <string>

namespace tk {

class StateError : public std::logic_error
{
public:
    explicit StateError(const std::string &message) : std::logic_error(message) {}
};

} // namespace tk
