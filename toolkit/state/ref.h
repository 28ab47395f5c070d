#pragma once
// The handle through which a provider's build, a state holder or a view reaches the container.
// A provider's Ref belongs to one build: it dies when that build is disposed (rebuild or
// disposal), and using it afterwards throws StateError. A view's Ref comes from
// ProviderContainer::ref() and lives as long as the container.
//
//   // in a build: rebuilt whenever taskRepoProvider changes
//   [](tk::Ref ref) { return std::make_unique<TaskNotifier>(ref.watch(taskRepoProvider), ref); }
//   // in a view: render now, then at most once per event-loop turn while `this` lives
//   ref.watch(taskNotifierProvider, this, [this](const TaskState &state) { render(state); });
//   ref.listen(statusProvider, this, [](const Status &previous, const Status &next) { ... });
//   ref.listen(feedProvider, this, [this](const Feed &, const Feed &next) { render(next); }, {.fireImmediately = true});
//   ref.select(taskNotifierProvider, &TaskState::isLoading, this, [this](bool loading) { ... });
//   ref.combine(listProvider, filterProvider, this, [this](const List &list, const Filter &filter) { render(list, filter); });
#include "toolkit/async/unhandled_error.h"
#include "toolkit/state/detail/build_scope.h"
#include "toolkit/state/detail/element.h"
#include "toolkit/state/provider_container.h"
#include "toolkit/state/provider_subscription.h"
#include "toolkit/state/state_error.h"

#include <QPointer>

#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace tk {

// How a listener starts: fireImmediately hands it the value now first, as (value, value), so
// that a view which must follow every change in the turn it happens renders its start from the
// same callback.
struct ListenOptions {
    bool fireImmediately = false;
};

class Ref final
{
public:
    explicit Ref(detail::BuildScope *scope) : m_scope(scope) {}

    // The value now, without depending on it.
    template<typename P>
    const typename P::Value &read(const P &provider) const
    {
        return container().read(provider);
    }

    // The state holder of a notifier provider (read() gives its state).
    template<typename N>
    N &notifier(const NotifierProvider<N> &provider) const
    {
        return container().notifier(provider);
    }

    // In a build: the value, and this provider is rebuilt when it changes.
    template<typename P>
    const typename P::Value &watch(const P &provider) const
    {
        ProviderContainer::Batch batch(container());
        auto &entry = container().element(provider.core());
        detail::ElementBase &self = owner();
        // The edge is added after the read, so that the dependency's first value does not
        // mark this build stale; a failed read still depends on it.
        try {
            const auto &value = entry.read();
            entry.addDependent(&self, {});
            return value;
        } catch (...) {
            entry.addDependent(&self, {});
            throw;
        }
    }

    // In a build: the derived value, and this provider is rebuilt only when it changes.
    template<typename P, typename S>
    auto select(const P &provider, S selector) const
    {
        using R = std::decay_t<std::invoke_result_t<S &, const typename P::Value &>>;
        ProviderContainer::Batch batch(container());
        auto &entry = container().element(provider.core());
        auto last = std::make_shared<R>(std::invoke(selector, entry.read()));
        entry.addDependent(&owner(), [&entry, selector, last] {
            R now = std::invoke(selector, entry.value());
            if (now == *last)
                return false;
            *last = std::move(now);
            return true;
        });
        return *last;
    }

    // render(value) now, then queued after changes, at most once per event-loop turn, with
    // the value current at that time; ends when context is destroyed.
    template<typename P, typename F>
    ProviderSubscription watch(const P &provider, QObject *context, F render) const
    {
        return subscribeCoalesced<typename P::Value>(provider.core(), context, [render](const auto &value) { render(value); },
                                                    [](const auto &) { return true; });
    }

    // As the context form of watch, but only when the selected value changes.
    template<typename P, typename S, typename F>
    ProviderSubscription select(const P &provider, S selector, QObject *context, F render) const
    {
        using V = typename P::Value;
        using R = std::decay_t<std::invoke_result_t<S &, const V &>>;
        auto last = std::make_shared<std::optional<R>>();
        return subscribeCoalesced<V>(
            provider.core(), context, [render, selector](const V &value) { render(std::invoke(selector, value)); },
            [selector, last](const V &value) {
                R now = std::invoke(selector, value);
                if (*last == now)
                    return false;
                *last = std::move(now);
                return true;
            });
    }

    // combine(provider1, provider2, ..., context, render): render(value1, value2, ...) now, then
    // queued after a change of any of them, at most once per event-loop turn, with every value
    // current at that time; ends when context is destroyed (ref_combine.h).
    template<typename... Args>
    void combine(const Args &...args) const;

    // onChange(previous, next) synchronously after every change of a value the provider had;
    // ends when context is destroyed. Builds the provider if needed.
    template<typename P, typename F>
    ProviderSubscription listen(const P &provider, QObject *context, F onChange, ListenOptions options = {}) const
    {
        using V = typename P::Value;
        ProviderContainer::Batch batch(container());
        auto &entry = container().element(provider.core());
        entry.read();
        auto slot = entry.listen([onChange](const V *previous, const V &next) {
            if (previous)
                onChange(*previous, next);
        });
        ProviderSubscription subscription = bind(slot, context);
        if (options.fireImmediately) {
            const V current = entry.read(); // a copy: the callback may change the value under it
            onChange(current, current);
        }
        return subscription;
    }

    // In a build: runs once when this build is disposed (rebuild or container disposal).
    void onDispose(std::function<void()> callback) const { owner().addDisposer(std::move(callback)); }

    template<typename P>
    void invalidate(const P &provider) const
    {
        container().invalidate(provider);
    }

    template<typename P>
    const typename P::Value &refresh(const P &provider) const
    {
        return container().refresh(provider);
    }

    // Lives as long as this build (or, for a view's Ref, the container): the context for
    // tk::launch, tk::guarded and stream listeners started by the build.
    [[nodiscard]] QObject *context() const { return &scope(); }
    [[nodiscard]] ProviderContainer &container() const { return scope().container(); }
    [[nodiscard]] bool isAlive() const { return !m_scope.isNull(); }

private:
    [[nodiscard]] detail::BuildScope &scope() const
    {
        if (!m_scope)
            throw StateError("a Ref was used after its provider was disposed");
        return *m_scope;
    }

    [[nodiscard]] detail::ElementBase &owner() const
    {
        if (detail::ElementBase *element = scope().element())
            return *element;
        throw StateError("this Ref belongs to no provider: views watch with a context QObject");
    }

    ProviderSubscription bind(const std::shared_ptr<detail::SubscriptionSlot> &slot, QObject *context) const;

    template<typename F, typename Tuple, std::size_t... I>
    void combineAt(QObject *context, const F &render, const Tuple &all, std::index_sequence<I...>) const;

    template<typename V>
    ProviderSubscription subscribeCoalesced(const detail::ProviderCore<V> &core, QObject *context,
                                            std::function<void(const V &)> render,
                                            std::function<bool(const V &)> shouldRender) const
    {
        struct Pending {
            bool scheduled = false;
            std::weak_ptr<detail::SubscriptionSlot> slot;
        };
        ProviderContainer::Batch batch(container());
        auto &entry = container().element(core);
        const V &current = entry.read();
        shouldRender(current);
        render(current);
        auto pending = std::make_shared<Pending>();
        QPointer<QObject> target(context);
        auto slot = entry.listen([pending, target, render, shouldRender](const V *, const V &next) {
            if (pending->scheduled || !target || !shouldRender(next))
                return;
            pending->scheduled = true;
            QMetaObject::invokeMethod(
                target.data(),
                [pending, render] {
                    pending->scheduled = false;
                    const auto live = pending->slot.lock();
                    if (!live || !live->element)
                        return;
                    auto &element = static_cast<detail::Element<V> &>(*live->element);
                    try {
                        ProviderContainer::Batch renderBatch(element.container());
                        render(element.read());
                    } catch (...) {
                        reportUnhandled(std::current_exception(), QStringLiteral("render of %1").arg(QString::fromStdString(element.options().name)));
                    }
                },
                Qt::QueuedConnection);
        });
        pending->slot = slot;
        return bind(slot, context);
    }

    QPointer<detail::BuildScope> m_scope;
};

template<typename V>
void detail::Element<V>::runBuild(Ref ref)
{
    m_build(*this, std::move(ref));
}

} // namespace tk

#include "toolkit/state/ref_combine.h"
