/*
 * Owns one element per provider identity and brings it up to date or drops it. schedule() queues
 * elements in m_pending, and the end of the outermost Batch flushes them. m_created and m_pending
 * hold raw pointers to what m_elements owns, so disposeIfUnused() removes an element from both
 * before freeing it.
 */
#include "toolkit/state/provider_container.h"

#include "toolkit/state/detail/build_scope.h"
#include "toolkit/state/ref.h"

#include <algorithm>

namespace tk {

ProviderContainer::ProviderContainer(std::vector<Override> overrides)
    : m_guard(std::make_unique<QObject>()), m_rootScope(new detail::BuildScope(*this, nullptr))
{
    // A later override of the same identity replaces an earlier one.
    for (Override &entry : overrides)
        m_overrides.insert_or_assign(std::move(entry.id), std::move(entry.core));
}

ProviderContainer::~ProviderContainer()
{
    // Set first, so that schedule() and scheduleAutoDispose() ignore whatever the disposals below
    // send them.
    m_disposing = true;
    m_pending.clear();
    for (auto it = m_created.rbegin(); it != m_created.rend(); ++it)
        (*it)->disposeBuild();
    for (auto &[id, element] : m_elements)
        element->disposeBuild();
    // Elements are freed only after the builds are disposed, and newest first, an order the hash
    // map itself does not give.
    for (auto it = m_created.rbegin(); it != m_created.rend(); ++it)
        m_elements.erase((*it)->id());
    m_elements.clear();
    m_guard.reset();
    delete m_rootScope;
}

Ref ProviderContainer::ref() const
{
    return Ref(m_rootScope);
}

ProviderContainer::Batch::~Batch()
{
    if (--m_container.m_depth == 0 && !m_container.m_pending.empty())
        m_container.flush();
}

void ProviderContainer::schedule(detail::ElementBase *element)
{
    if (!m_disposing && std::find(m_pending.begin(), m_pending.end(), element) == m_pending.end())
        m_pending.push_back(element);
}

void ProviderContainer::flush()
{
    // With m_depth at least 1, a Batch ending inside ensureFresh() starts no nested flush; this
    // loop takes what it queued.
    ++m_depth;
    while (!m_pending.empty()) {
        detail::ElementBase *element = m_pending.front();
        m_pending.erase(m_pending.begin());
        try {
            element->ensureFresh();
        } catch (...) {
            // The failure stays in the element; its readers see it when they read.
        }
    }
    --m_depth;
}

void ProviderContainer::scheduleAutoDispose(detail::ElementBase *element)
{
    if (m_disposing || !element->options().autoDispose)
        return;
    // Carries the id, not the pointer, since the element may be gone when the event loop runs
    // this.
    QMetaObject::invokeMethod(m_guard.get(), [this, id = element->id()] { disposeIfUnused(id); }, Qt::QueuedConnection);
}

void ProviderContainer::disposeIfUnused(const detail::ProviderId &id)
{
    const auto it = m_elements.find(id);
    if (it == m_elements.end() || !it->second->isUnused())
        return;
    // Declared before element, so the element is destroyed first and the flush comes after.
    Batch batch(*this);
    std::unique_ptr<detail::ElementBase> element = std::move(it->second);
    m_elements.erase(it);
    std::erase(m_created, element.get());
    std::erase(m_pending, element.get());
    element->disposeBuild();
}

void ProviderContainer::recordCreated(detail::ElementBase *element)
{
    m_created.push_back(element);
}

detail::ElementBase *ProviderContainer::find(const detail::ProviderId &id) const
{
    const auto it = m_elements.find(id);
    return it == m_elements.end() ? nullptr : it->second.get();
}

void ProviderContainer::insert(std::unique_ptr<detail::ElementBase> element)
{
    detail::ElementBase *raw = element.get();
    m_elements.emplace(raw->id(), std::move(element));
    scheduleAutoDispose(raw);
}

const void *ProviderContainer::overrideFor(const detail::ProviderId &id) const
{
    const auto it = m_overrides.find(id);
    return it == m_overrides.end() ? nullptr : it->second.get();
}

} // namespace tk
