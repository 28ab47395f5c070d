#pragma once
// The name table of an enumeration that is stored or written by its values' names: name
// lookup in both directions, exact and case-sensitive.
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <utility>

namespace oz {

template <class E, std::size_t N>
class EnumNames final
{
public:
    constexpr explicit EnumNames(std::array<std::pair<E, const char *>, N> names) : m_names(names) {}

    [[nodiscard]] QString nameOf(E value) const
    {
        for (const auto &[candidate, name] : m_names) {
            if (candidate == value)
                return QString::fromLatin1(name);
        }
        return {};
    }

    [[nodiscard]] std::optional<E> fromName(QStringView text) const
    {
        for (const auto &[candidate, name] : m_names) {
            if (text == QLatin1String(name))
                return candidate;
        }
        return std::nullopt;
    }

    [[nodiscard]] const std::array<std::pair<E, const char *>, N> &entries() const { return m_names; }

private:
    std::array<std::pair<E, const char *>, N> m_names;
};

} // namespace oz
