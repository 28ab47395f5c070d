#pragma once
// The live node of one provider in a container, without its value type: the dependency graph,
// freshness, the current build's disposers and owned object, and listener bookkeeping.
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
    ElementBase(ProviderContainer &container, ProviderId id, ProviderOptions options);
    virtual ~ElementBase();
    ElementBase(const ElementBase &) = delete;
    ElementBase &operator=(const ElementBase &) = delete;

    [[nodiscard]] const ProviderId &id() const { return m_id; }
    [[nodiscard]] const ProviderOptions &options() const { return m_options; }
    [[nodiscard]] ProviderContainer &container() const { return m_container; }
    [[nodiscard]] bool isUnused() const { return m_listenerCount == 0 && m_dependents.empty(); }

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
    [[nodiscard]] bool hasListeners() const { return m_listenerCount > 0; }

    void detachListener(SubscriptionSlot &slot);

protected:
    // Typed part: runs the description's build with a Ref to the new scope.
    virtual void runBuild(Ref ref) = 0;
    virtual void forgetListener(const SubscriptionSlot &slot) = 0;
    // After a change of this element's value: dependents become Dirty (when their selector agrees).
    void valueChanged();
    void attachListener(SubscriptionSlot &slot);

private:
    enum class Freshness { Clean, Check, Dirty };

    void markDirty();
    void markCheck();
    void rebuild();
    void removeDependent(const ElementBase *dependent);
    void scheduleIfListened();

    struct Edge {
        ElementBase *dependent;
        std::function<bool()> changed;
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
    int m_listenerCount = 0;
};

} // namespace tk::detail
