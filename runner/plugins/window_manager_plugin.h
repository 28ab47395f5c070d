#pragma once
// Drives the top-level window of the engine view for the application: its state, size, title,
// showing, focus and closing, on channel "ozmira/window_manager". The sizes asked are the pages':
// the window takes them plus the menu bars it shows inside itself.
#include "runner/plugins/channel_plugin.h"

class WindowManagerPlugin final : public ChannelPlugin
{
    Q_OBJECT
public:
    static void registerWith(const tk::Registrar &registrar);

private:
    explicit WindowManagerPlugin(const tk::Registrar &registrar);
    void handle(const tk::MethodCall &call, const tk::MethodResult &result) override;
    void dropState(Qt::WindowState state) const;
    [[nodiscard]] QSize withMenuBars(QSize pages) const;
};
