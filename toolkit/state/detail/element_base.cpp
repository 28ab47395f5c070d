/*
 * Keeps a graph of values that are built on demand. Publishing stores a value, marks the
 * dependents and then calls the listeners; reading settles the dependencies and rebuilds if
 * needed. Each rebuild first disposes the previous build, which also drops its dependency edges,
 * so the graph reflects what the latest build used. Elements with listeners are handed to the
 * container when marked, while the others wait for a read.
 */
#include "toolkit/state/detail/element_base.h"

#include "toolkit/async/unhandled_error.h"
#include "toolkit/state/detail/build_scope.h"
#include "toolkit/state/detail/subscription_slot.h"
#include "toolkit/state/provider_container.h"
#include "toolkit/state/ref.h"
#include "toolkit/state/state_error.h"

#include <algorithm>
#include <utility>

namespace tk::detail {

ElementBase::ElementBase(ProviderContainer &container, ProviderId id, ProviderOptions options)
    : m_container(container), m_id(std::move(id)), m_options(std::move(options))
{
}

ElementBase::~ElementBase()
{
    // Slots are shared and may outlive the element; the null pointer turns a later detach into a
    // no-op.
    for (const Listener &listener : m_listeners) {
        listener.slot->element = nullptr;
        QObject::disconnect(listener.slot->contextConnection);
    }
}

const void *ElementBase::readErased()
{
    ensureFresh();
    if (!m_value)
        throw StateError("provider '" + m_options.name + "' has no value");
    return m_value.get();
}

void ElementBase::publishErased(std::shared_ptr<const void> next, Equality equal)
{
    // Without an equality function every publish counts as a change.
    if (m_value && equal && equal(m_value.get(), next.get()))
        return;
    ProviderContainer::Batch batch(m_container);
    const std::shared_ptr<const void> previous = std::exchange(m_value, std::move(next));
    // Dependents are marked before the listeners run, so a listener that reads one gets it settled
    // against the new value.
    valueChanged();
    const auto listeners = m_listeners;
    for (const Listener &listener : listeners) {
        // An earlier listener may have detached this one since the copy was made. If the value
        // goes from 1 to 2 and the first listener publishes 3, the second gets (2, 3) from the
        // inner call, then (1, 3) here.
        if (listener.slot->element != this)
            continue;
        // Held for the call: a listener that publishes again must not free the value it was given.
        const std::shared_ptr<const void> current = m_value;
        try {
            (*listener.callback)(previous.get(), current.get());
        } catch (...) {
            reportUnhandled(std::current_exception(), QStringLiteral("listener of %1").arg(QString::fromStdString(m_options.name)));
        }
    }
}

std::shared_ptr<SubscriptionSlot> ElementBase::listenErased(ErasedCallback callback)
{
    auto slot = std::make_shared<SubscriptionSlot>();
    slot->element = this;
    m_listeners.push_back({slot, std::make_shared<const ErasedCallback>(std::move(callback))});
    return slot;
}

void ElementBase::ensureFresh()
{
    // Still building means that the build has, directly or through others, read its own element.
    if (m_building)
        throw StateError("circular dependency on provider '" + m_options.name + "'");
    if (m_freshness == Freshness::Check) {
        const auto dependencies = m_dependencies;
        for (ElementBase *dependency : dependencies) {
            try {
                // A dependency that publishes a different value while settling marks this element
                // Dirty through valueChanged(), which ends the loop.
                dependency->ensureFresh();
            } catch (...) {
                // A dependency that now fails must fail this build too, so build again.
                m_freshness = Freshness::Dirty;
            }
            if (m_freshness == Freshness::Dirty)
                break;
        }
        // No dependency really changed, so the present value stands without a build.
        if (m_freshness == Freshness::Check)
            m_freshness = Freshness::Clean;
    }
    if (m_freshness == Freshness::Dirty)
        rebuild();
    // A failed build is remembered, and each read rethrows its error until the next rebuild.
    if (m_buildError)
        std::rethrow_exception(m_buildError);
}

void ElementBase::invalidate()
{
    disposeBuild();
    markDirty();
}

void ElementBase::rebuild()
{
    disposeBuild();
    // Set before the build runs, so that a mark arriving during it is kept and not overwritten
    // afterwards.
    m_freshness = Freshness::Clean;
    m_buildError = nullptr;
    m_scope = new BuildScope(m_container, this);
    m_building = true;
    try {
        runBuild(Ref(m_scope));
    } catch (...) {
        m_buildError = std::current_exception();
    }
    m_building = false;
    // Recorded once, after the first build even if it failed; dependencies first built during that
    // build are therefore recorded earlier.
    if (!m_created) {
        m_created = true;
        m_container.recordCreated(this);
    }
}

void ElementBase::disposeBuild()
{
    // Disposers run in the order they were added, while the owned object and the scope still
    // exist. The list is emptied first, so a disposer that adds another does not disturb the loop.
    const auto disposers = std::exchange(m_disposers, {});
    for (const auto &disposer : disposers) {
        try {
            disposer();
        } catch (...) {
            reportUnhandled(std::current_exception(), QStringLiteral("onDispose of %1").arg(QString::fromStdString(m_options.name)));
        }
    }
    m_object.reset();
    delete std::exchange(m_scope, nullptr);
    for (ElementBase *dependency : std::exchange(m_dependencies, {}))
        dependency->removeDependent(this);
}

void ElementBase::addDependent(ElementBase *dependent, std::function<bool()> changed)
{
    // One dependent may hold several edges, each with its own selector, but lists this element
    // once; removeDependent() drops all of them together.
    m_dependents.push_back({dependent, std::move(changed)});
    if (std::find(dependent->m_dependencies.begin(), dependent->m_dependencies.end(), this) == dependent->m_dependencies.end())
        dependent->m_dependencies.push_back(this);
}

void ElementBase::removeDependent(const ElementBase *dependent)
{
    std::erase_if(m_dependents, [dependent](const Edge &edge) { return edge.dependent == dependent; });
    if (isUnused())
        m_container.scheduleAutoDispose(this);
}

void ElementBase::valueChanged()
{
    const auto dependents = m_dependents;
    for (const Edge &edge : dependents) {
        if (!edge.changed || edge.changed())
            edge.dependent->markDirty();
    }
}

void ElementBase::markDirty()
{
    if (m_freshness == Freshness::Dirty)
        return;
    // An element in Check has already passed the mark on to its dependents, so only a Clean one
    // needs the walk.
    const bool wasClean = m_freshness == Freshness::Clean;
    m_freshness = Freshness::Dirty;
    if (wasClean) {
        for (const Edge &edge : m_dependents)
            edge.dependent->markCheck();
    }
    scheduleIfListened();
}

void ElementBase::markCheck()
{
    // Keeps Dirty from being weakened to Check, and stops repeated walks where two paths lead to
    // the same element.
    if (m_freshness != Freshness::Clean)
        return;
    m_freshness = Freshness::Check;
    for (const Edge &edge : m_dependents)
        edge.dependent->markCheck();
    scheduleIfListened();
}

void ElementBase::scheduleIfListened()
{
    if (!m_listeners.empty())
        m_container.schedule(this);
}

void ElementBase::detachListener(SubscriptionSlot &slot)
{
    if (slot.element != this)
        return;
    // The caller must hold its own reference to the slot, since this may release the list's and
    // the slot is still used below.
    std::erase_if(m_listeners, [&slot](const Listener &listener) { return listener.slot.get() == &slot; });
    slot.element = nullptr;
    QObject::disconnect(slot.contextConnection);
    if (isUnused())
        m_container.scheduleAutoDispose(this);
}

} // namespace tk::detail
