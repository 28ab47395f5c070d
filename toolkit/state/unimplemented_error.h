#pragma once
// Thrown by reading a required provider that the container did not override; what() is the
// message the provider was declared with (for example "AccountingModule provides the session").
#include <stdexcept>
#include <string>

namespace tk {

class UnimplementedError : public std::logic_error
{
public:
    explicit UnimplementedError(const std::string &message) : std::logic_error(message) {}
};

} // namespace tk
