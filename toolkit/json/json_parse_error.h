#pragma once
// A text that is not one JSON value within the reader's limits. The message is our own ("is
// nested deeper than 512 levels"), never the parser library's, so it may be logged or wrapped.
#include <stdexcept>
#include <string>

namespace tk {

class JsonParseError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace tk
