#pragma once
// The live node of one provider in a container, without its value type: the dependency graph,
// freshness, the current build's disposers and owned object, the current value and its
// listeners. The value is one shared immutable value of the provider's type, made by the typed
// Element and handed to listeners by address; Element casts it back. Compiled once here, so that
// a provider of a new type costs its typed shell alone.
//
// Freshness follows the usual push-dirty / pull-value scheme: a value change marks the direct
// dependents Dirty and everything further down Check; reading an element settles its
// dependencies first and rebuilds only when one of them really changed.
#include "toolkit/state/detail/provider_id.h"
#include "toolkit/state/provider_options.h"

#include <QPointer>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace tk {
class ProviderContainer;
class Ref;
}

namespace tk::detail {

class BuildScope;
struct SubscriptionSlot;

class ElementBase
{
public:
    // Called with the previous value (nullptr when there was none) and the new one, both values
    // of the element's type.
    using ErasedCallback = std::function<void(const void *previous, const void *next)>;
    // Whether two values of the element's type are equal; nullptr when the type has no ==.
    using Equality = bool (*)(const void *, const void *);

    ElementBase(ProviderContainer &container, ProviderId id, ProviderOptions options);
    virtual ~ElementBase();
    ElementBase(const ElementBase &) = delete;
    ElementBase &operator=(const ElementBase &) = delete;

    [[nodiscard]] const ProviderId &id() const { return m_id; }
    [[nodiscard]] const ProviderOptions &options() const { return m_options; }
    [[nodiscard]] ProviderContainer &container() const { return m_container; }
    [[nodiscard]] bool isUnused() const { return m_listeners.empty() && m_dependents.empty(); }

    // Builds on first use and settles freshness; rethrows the build's failure.
    void ensureFresh();
    // Disposes the current build now; the next read or flush builds again.
    void invalidate();
    // Runs the disposers, deletes the owned object and the build scope, leaves the dependencies.
    void disposeBuild();

    // `dependent` is rebuilt when this element's value changes and `changed` (when given) says so.
    void addDependent(ElementBase *dependent, std::function<bool()> changed);
    void addDisposer(std::function<void()> disposer) { m_disposers.push_back(std::move(disposer)); }
    void setObject(std::shared_ptr<void> object) { m_object = std::move(object); }
    [[nodiscard]] void *object() const { return m_object.get(); }
    [[nodiscard]] bool hasListeners() const { return !m_listeners.empty(); }
    [[nodiscard]] bool hasValue() const { return m_value != nullptr; }

    std::shared_ptr<SubscriptionSlot> listenErased(ErasedCallback callback);
    void detachListener(SubscriptionSlot &slot);

protected:
    // Typed part: runs the description's build with a Ref to the new scope.
    virtual void runBuild(Ref ref) = 0;

    // Settles freshness and gives the value; throws StateError when there is none.
    const void *readErased();
    // The value without settling freshness, or nullptr.
    [[nodiscard]] const void *currentValue() const { return m_value.get(); }
    // Nothing happens when `equal` finds the value unchanged; otherwise dependents are marked
    // and the listeners are called in order.
    void publishErased(std::shared_ptr<const void> next, Equality equal);

private:
    enum class Freshness { Clean, Check, Dirty };

    void markDirty();
    void markCheck();
    void rebuild();
    void removeDependent(const ElementBase *dependent);
    void scheduleIfListened();
    // After a change of this element's value: dependents become Dirty (when their selector agrees).
    void valueChanged();

    struct Edge {
        ElementBase *dependent;
        std::function<bool()> changed;
    };
    // The callback is shared so that publishing, which walks a copy of the list (a listener may
    // listen or stop), copies pointers and not every listener's closure.
    struct Listener {
        std::shared_ptr<SubscriptionSlot> slot;
        std::shared_ptr<const ErasedCallback> callback;
    };

    ProviderContainer &m_container;
    ProviderId m_id;
    ProviderOptions m_options;
    Freshness m_freshness = Freshness::Dirty;
    bool m_building = false;
    bool m_created = false;
    std::vector<Edge> m_dependents;
    std::vector<ElementBase *> m_dependencies;
    std::vector<std::function<void()>> m_disposers;
    std::shared_ptr<void> m_object;
    BuildScope *m_scope = nullptr;
    std::exception_ptr m_buildError;
    std::shared_ptr<const void> m_value;
    std::vector<Listener> m_listeners;
};

} // namespace tk::detail
