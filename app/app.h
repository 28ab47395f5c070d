#pragma once
// The root view of one sign-in session: applies the light or the dark theme (never the
// platform's own) and follows theme changes. Built by the session scope for every epoch.
#include <QWidget>

namespace tk {
class ProviderContainer;
}

namespace oz {

struct MaterialTheme;

class App final : public QWidget
{
public:
    explicit App(tk::ProviderContainer &container, QWidget *parent = nullptr);

    [[nodiscard]] static MaterialTheme lightTheme();

private:
    void applyTheme();

    tk::ProviderContainer &m_container;
};

} // namespace oz
