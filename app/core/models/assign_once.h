#pragma once
// A member that records made on this computer may lack until the server answers (ids, creation
// times). Reading it unassigned and assigning it twice are both programming errors.
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace oz {

class AssignOnceError final : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

template<class T>
class AssignOnce final
{
public:
    explicit AssignOnce(const char *name) : m_name(name) {}
    AssignOnce(const char *name, T value) : m_name(name), m_value(std::move(value)) {}

    [[nodiscard]] bool isAssigned() const { return m_value.has_value(); }
    [[nodiscard]] const T &get() const
    {
        if (!m_value)
            throw AssignOnceError(std::string(m_name) + " is not assigned yet");
        return *m_value;
    }
    void assign(T value)
    {
        if (m_value)
            throw AssignOnceError(std::string(m_name) + " is already assigned");
        m_value = std::move(value);
    }
    // The value or none, for writers that leave an unassigned member out.
    [[nodiscard]] const std::optional<T> &ifAssigned() const { return m_value; }

    friend bool operator==(const AssignOnce &a, const AssignOnce &b) { return a.m_value == b.m_value; }

private:
    const char *m_name;
    std::optional<T> m_value;
};

} // namespace oz
