#pragma once
// The live node of one provider with its value of type V. Publishing an equal value (when V
// has ==) changes nothing; a new value marks dependents and calls the listeners in order.
#include "toolkit/async/unhandled_error.h"
#include "toolkit/state/detail/element_base.h"
#include "toolkit/state/detail/subscription_slot.h"
#include "toolkit/state/provider_container.h"
#include "toolkit/state/state_error.h"

#include <QObject>

#include <concepts>
#include <optional>

namespace tk::detail {

template<typename V>
class Element final : public ElementBase
{
public:
    using Build = std::function<void(Element &, Ref)>;
    // Called with the previous value (nullptr when there was none) and the new one.
    using Callback = std::function<void(const V *previous, const V &next)>;

    Element(ProviderContainer &container, ProviderId id, ProviderOptions options, Build build)
        : ElementBase(container, std::move(id), std::move(options)), m_build(std::move(build))
    {
    }

    ~Element() override
    {
        for (const Listener &listener : m_listeners) {
            listener.slot->element = nullptr;
            QObject::disconnect(listener.slot->contextConnection);
        }
    }

    const V &read()
    {
        ensureFresh();
        if (!m_value)
            throw StateError("provider '" + options().name + "' has no value");
        return *m_value;
    }

    [[nodiscard]] bool hasValue() const { return m_value.has_value(); }
    // The current value without settling freshness; only valid when hasValue().
    [[nodiscard]] const V &value() const { return *m_value; }

    void publish(V next);

    std::shared_ptr<SubscriptionSlot> listen(Callback callback)
    {
        auto slot = std::make_shared<SubscriptionSlot>();
        attachListener(*slot);
        m_listeners.push_back({slot, std::make_shared<const Callback>(std::move(callback))});
        return slot;
    }

protected:
    void runBuild(Ref ref) override; // defined in ref.h, where Ref is complete
    void forgetListener(const SubscriptionSlot &slot) override
    {
        std::erase_if(m_listeners, [&slot](const Listener &listener) { return listener.slot.get() == &slot; });
    }

private:
    // The callback is shared so that publishing, which walks a copy of the list (a listener may
    // listen or stop), copies pointers and not every listener's closure.
    struct Listener {
        std::shared_ptr<SubscriptionSlot> slot;
        std::shared_ptr<const Callback> callback;
    };

    Build m_build;
    std::optional<V> m_value;
    std::vector<Listener> m_listeners;
};

template<typename V>
void Element<V>::publish(V next)
{
    if constexpr (std::equality_comparable<V>) {
        if (m_value && *m_value == next)
            return;
    }
    ProviderContainer::Batch batch(container());
    std::optional<V> previous = std::move(m_value);
    m_value.emplace(std::move(next));
    valueChanged();
    const auto listeners = m_listeners;
    for (const Listener &listener : listeners) {
        if (listener.slot->element != this)
            continue;
        try {
            (*listener.callback)(previous ? &*previous : nullptr, *m_value);
        } catch (...) {
            reportUnhandled(std::current_exception(), QStringLiteral("listener of %1").arg(QString::fromStdString(options().name)));
        }
    }
}

} // namespace tk::detail
