#pragma once
// The identity of one root scaffold messenger. Copies share one identity; a new key is a new
// identity, so a session's root view can tell that the reset gave it a fresh one.
#include <memory>

namespace oz {

class ScaffoldMessengerKey final
{
public:
    ScaffoldMessengerKey() : m_identity(std::make_shared<char>()) {}

    friend bool operator==(const ScaffoldMessengerKey &a, const ScaffoldMessengerKey &b)
    {
        return a.m_identity == b.m_identity;
    }

private:
    std::shared_ptr<char> m_identity;
};

} // namespace oz
