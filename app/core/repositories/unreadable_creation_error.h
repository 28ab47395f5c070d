#pragma once
// The failure of a create whose request the server carried out (it answered "created") but
// whose reply could not be read: the record exists, so the caller must not offer to create it
// again. what() is the reader's failure.
#include <stdexcept>

namespace oz {

class UnreadableCreationError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace oz
