/*
 * Ties a channel's handler to the life of a QObject: the constructor installs a handler that
 * passes calls to the virtual handle(), and the destructor clears it by the same channel name.
 */
#include "runner/plugins/channel_plugin.h"

#include "toolkit/channels/call_arguments.h"
#include "toolkit/engine/registrar.h"

#include <QWidget>

ChannelPlugin::ChannelPlugin(const tk::Registrar &registrar, QString channel)
    : QObject(registrar.view()), m_channel(std::move(channel))
{
    // The destructor removes the handler, so it never runs on a plug-in that is gone.
    tk::MethodChannel(m_channel).setMethodCallHandler([this](const tk::MethodCall &call, tk::MethodResult result) {
        tk::answering(result, [&] { handle(call, result); });
    });
}

ChannelPlugin::~ChannelPlugin()
{
    tk::MethodChannel(m_channel).setMethodCallHandler({});
}

QWidget *ChannelPlugin::view() const
{
    // The cast holds because the constructor made the view the parent.
    return static_cast<QWidget *>(parent());
}

void ChannelPlugin::handle(const tk::MethodCall &, const tk::MethodResult &result)
{
    result.notImplemented();
}
