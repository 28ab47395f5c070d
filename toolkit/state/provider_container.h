#pragma once
// Holds the live value of every provider read in it. Values are built lazily on first read and
// disposed with the container, newest first, so that dependents go before what they depend on.
// One container per sign-in epoch; the accounting module owns one of its own.
//
//   tk::ProviderContainer container({sessionProvider.overrideWithValue(session)});
//   const Books &books = container.read(booksProvider);
//   tk::Ref ref = container.ref();            // what views are given
#include "toolkit/state/detail/element_base.h"
#include "toolkit/state/override.h"
#include "toolkit/state/state_error.h"

#include <QObject>

#include <memory>
#include <unordered_map>
#include <vector>

namespace tk {

class Ref;
template<typename N>
class NotifierProvider;

namespace detail {
class BuildScope;
template<typename V>
class Element;
template<typename V>
struct ProviderCore;
} // namespace detail

class ProviderContainer final
{
public:
    explicit ProviderContainer(std::vector<Override> overrides = {});
    ~ProviderContainer();
    ProviderContainer(const ProviderContainer &) = delete;
    ProviderContainer &operator=(const ProviderContainer &) = delete;

    // A Ref for views: read, and watch or listen bound to a context QObject. It stops working
    // when the container is destroyed.
    [[nodiscard]] Ref ref() const;

    template<typename P>
    const typename P::Value &read(const P &provider);
    template<typename N>
    N &notifier(const NotifierProvider<N> &provider);
    // Disposes the provider's current build; it builds again when read, or at once when listened.
    template<typename P>
    void invalidate(const P &provider);
    template<typename P>
    const typename P::Value &refresh(const P &provider);
    // Whether the provider currently has a live entry (auto-disposed ones lose it).
    template<typename P>
    [[nodiscard]] bool contains(const P &provider) const;

    // Internal, used by Ref and the elements: one batch of changes; listeners of providers that
    // went stale are settled when the outermost batch ends.
    class Batch
    {
    public:
        explicit Batch(ProviderContainer &container) : m_container(container) { ++m_container.m_depth; }
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        ProviderContainer &m_container;
    };

    template<typename V>
    detail::Element<V> &element(const detail::ProviderCore<V> &core);
    void schedule(detail::ElementBase *element);
    void scheduleAutoDispose(detail::ElementBase *element);
    void recordCreated(detail::ElementBase *element);

private:
    void flush();
    void disposeIfUnused(const detail::ProviderId &id);
    [[nodiscard]] detail::ElementBase *find(const detail::ProviderId &id) const;
    void insert(std::unique_ptr<detail::ElementBase> element);
    [[nodiscard]] const void *overrideFor(const detail::ProviderId &id) const;

    std::unordered_map<detail::ProviderId, std::unique_ptr<detail::ElementBase>, detail::ProviderIdHash> m_elements;
    std::unordered_map<detail::ProviderId, std::shared_ptr<const void>, detail::ProviderIdHash> m_overrides;
    std::vector<detail::ElementBase *> m_created;
    std::vector<detail::ElementBase *> m_pending;
    int m_depth = 0;
    bool m_disposing = false;
    std::unique_ptr<QObject> m_guard;
    detail::BuildScope *m_rootScope;
};

template<typename V>
detail::Element<V> &ProviderContainer::element(const detail::ProviderCore<V> &core)
{
    if (detail::ElementBase *existing = find(core.id))
        return static_cast<detail::Element<V> &>(*existing);
    if (m_disposing)
        throw StateError("provider '" + core.options.name + "' read while its container is being disposed");
    const auto *replacement = static_cast<const detail::ProviderCore<V> *>(overrideFor(core.id));
    const auto &chosen = replacement ? *replacement : core;
    auto created = std::make_unique<detail::Element<V>>(*this, core.id, core.options, chosen.build);
    auto &result = *created;
    insert(std::move(created));
    return result;
}

template<typename P>
const typename P::Value &ProviderContainer::read(const P &provider)
{
    Batch batch(*this);
    return element(provider.core()).read();
}

template<typename N>
N &ProviderContainer::notifier(const NotifierProvider<N> &provider)
{
    Batch batch(*this);
    auto &entry = element(provider.core());
    entry.read();
    return *static_cast<N *>(entry.object());
}

template<typename P>
void ProviderContainer::invalidate(const P &provider)
{
    Batch batch(*this);
    if (detail::ElementBase *existing = find(provider.core().id))
        existing->invalidate();
}

template<typename P>
const typename P::Value &ProviderContainer::refresh(const P &provider)
{
    Batch batch(*this);
    invalidate(provider);
    return read(provider);
}

template<typename P>
bool ProviderContainer::contains(const P &provider) const
{
    return find(provider.core().id) != nullptr;
}

} // namespace tk
