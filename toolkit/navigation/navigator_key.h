#pragma once
// A replaceable handle to one navigator: code that is not inside the navigator's pages (the
// toast layer, session restarts) reaches the current navigator and its overlay through it.
// Copies share one identity; a new key is a new identity, bound by the next Navigator built
// with it.
#include <QPointer>

#include <memory>

namespace tk {

class Navigator;
class Overlay;

class NavigatorKey final
{
public:
    NavigatorKey();

    // The navigator built with this key, or nullptr before it is built and after it is destroyed.
    [[nodiscard]] Navigator *navigator() const;
    [[nodiscard]] Overlay *overlay() const;

    friend bool operator==(const NavigatorKey &a, const NavigatorKey &b) { return a.m_target == b.m_target; }

private:
    friend class Navigator;
    void bind(Navigator *navigator) const;

    std::shared_ptr<QPointer<Navigator>> m_target;
};

} // namespace tk
