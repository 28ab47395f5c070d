#pragma once
// The failure of a request that got no answer from the server: the connection was refused or
// dropped, the name did not resolve, or the request was abandoned. A reply with any status is
// not a NetworkError.
#include <QString>

#include <stdexcept>

namespace oz {

class NetworkError final : public std::runtime_error
{
public:
    explicit NetworkError(const QString &reason);
};

} // namespace oz
