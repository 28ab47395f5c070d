#pragma once
// One build of one provider (or, with no element, the container's own scope for views). It is
// the QObject that a Ref stands for: it dies when the build is disposed, which ends every
// listener, subscription and guarded await tied to it.
#include <QObject>

namespace tk {
class ProviderContainer;
}

namespace tk::detail {

class ElementBase;

class BuildScope final : public QObject
{
public:
    BuildScope(ProviderContainer &container, ElementBase *element) : m_container(container), m_element(element) {}

    [[nodiscard]] ProviderContainer &container() const { return m_container; }
    [[nodiscard]] ElementBase *element() const { return m_element; }

private:
    ProviderContainer &m_container;
    ElementBase *m_element;
};

} // namespace tk::detail
