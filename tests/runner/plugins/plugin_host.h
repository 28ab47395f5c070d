#pragma once
// A bare view with the given plug-ins registered on it, as the main window would register
// them, for tests that drive one plug-in's channel. The plug-ins go with the view.
#include "toolkit/engine/registrar.h"

#include <QWidget>

#include <initializer_list>

namespace oz::test {

using PluginRegistration = void (*)(const tk::Registrar &);

class PluginHost final
{
public:
    PluginHost(std::initializer_list<PluginRegistration> registrations)
    {
        for (PluginRegistration registerWith : registrations)
            registerWith(tk::Registrar(QStringLiteral("TestPlugin"), &m_view));
    }

    [[nodiscard]] QWidget &view() { return m_view; }

private:
    QWidget m_view;
};

} // namespace oz::test
