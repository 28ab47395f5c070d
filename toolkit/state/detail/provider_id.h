#pragma once
// The identity of a provider inside a container: the description it came from and, for a
// family member, its key. Equal keys of one family give equal identities.
#include <QHashFunctions>

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>

namespace tk::detail {

template<typename K>
concept StdHashable = requires(const K &key) {
    { std::hash<K>{}(key) } -> std::convertible_to<std::size_t>;
};

template<typename K>
concept QtHashable = requires(const K &key) {
    { qHash(key, std::size_t{}) } -> std::convertible_to<std::size_t>;
};

// A family key needs == and a hash: std::hash<K> when it is specialised, otherwise qHash(K, size_t)
// found by argument-dependent lookup.
template<typename K>
concept FamilyKey = std::equality_comparable<K> && std::copy_constructible<K> && (StdHashable<K> || QtHashable<K>);

template<FamilyKey K>
std::size_t hashKey(const K &key)
{
    if constexpr (StdHashable<K>)
        return std::hash<K>{}(key);
    else
        return qHash(key, std::size_t{});
}

class ProviderKeyBase
{
public:
    virtual ~ProviderKeyBase() = default;
    [[nodiscard]] virtual std::size_t hash() const = 0;
    // Only called for keys of the same family, so of the same type.
    [[nodiscard]] virtual bool equals(const ProviderKeyBase &other) const = 0;
};

template<FamilyKey K>
class ProviderKey final : public ProviderKeyBase
{
public:
    explicit ProviderKey(K key) : m_key(std::move(key)) {}
    [[nodiscard]] std::size_t hash() const override { return hashKey(m_key); }
    [[nodiscard]] bool equals(const ProviderKeyBase &other) const override
    {
        return m_key == static_cast<const ProviderKey &>(other).m_key;
    }

private:
    K m_key;
};

struct ProviderId {
    const void *origin = nullptr;
    std::shared_ptr<const ProviderKeyBase> key;

    friend bool operator==(const ProviderId &a, const ProviderId &b)
    {
        if (a.origin != b.origin)
            return false;
        if (!a.key || !b.key)
            return a.key == b.key;
        return a.key->equals(*b.key);
    }
};

struct ProviderIdHash {
    std::size_t operator()(const ProviderId &id) const
    {
        const std::size_t seed = std::hash<const void *>{}(id.origin);
        return id.key ? seed ^ (id.key->hash() + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2)) : seed;
    }
};

} // namespace tk::detail
