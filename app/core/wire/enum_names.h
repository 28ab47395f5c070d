#pragma once
// Enumerations that travel by their value's name. An enumeration opts in by specialising
// EnumNames with its type name and the value names in declaration order.
#include <QtCore/QString>

#include <array>
#include <optional>
#include <string_view>

namespace oz {

template<class E>
struct EnumNames; // static constexpr std::string_view kType; static constexpr std::array<std::string_view, N> kNames;

template<class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::kType;
    EnumNames<E>::kNames;
};

template<NamedEnum E>
[[nodiscard]] constexpr std::string_view nameOf(E value)
{
    return EnumNames<E>::kNames[std::size_t(value)];
}

template<NamedEnum E>
[[nodiscard]] QString nameText(E value)
{
    const std::string_view name = nameOf(value);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// The name with its first letter in upper case ("waitingApproval" is "WaitingApproval").
template<NamedEnum E>
[[nodiscard]] QString capitalizedName(E value)
{
    QString text = nameText(value);
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// The text form "TaskStatus.pending".
template<NamedEnum E>
[[nodiscard]] QString textForm(E value)
{
    return QString::fromLatin1(EnumNames<E>::kType.data(), qsizetype(EnumNames<E>::kType.size()))
           + QLatin1Char('.') + nameText(value);
}

// Exact, case-sensitive lookup in a table of names given in the order of the values.
template<class E, std::size_t N>
[[nodiscard]] constexpr std::optional<E> enumFromTable(const std::array<std::string_view, N> &names, std::string_view name)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name)
            return E(i);
    }
    return std::nullopt;
}

template<NamedEnum E>
[[nodiscard]] constexpr std::optional<E> enumFromName(std::string_view name)
{
    return enumFromTable<E>(EnumNames<E>::kNames, name);
}

template<NamedEnum E>
[[nodiscard]] constexpr std::optional<E> enumFromPosition(long long position)
{
    if (position < 0 || position >= (long long)EnumNames<E>::kNames.size())
        return std::nullopt;
    return E(position);
}

template<NamedEnum E>
[[nodiscard]] constexpr std::array<E, EnumNames<E>::kNames.size()> enumValues()
{
    std::array<E, EnumNames<E>::kNames.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = E(i);
    return values;
}

} // namespace oz
