#include "runner/plugins/channel_plugin.h"

#include "toolkit/channels/call_arguments.h"
#include "toolkit/channels/registrar.h"

#include <QPointer>
#include <QWidget>

ChannelPlugin::ChannelPlugin(const tk::Registrar &registrar, QString channel)
    : QObject(registrar.view()), m_channel(std::move(channel))
{
    // The handler outlives nothing: the destructor removes it, and the guard covers a call
    // arriving while the view tears down its children.
    tk::MethodChannel(m_channel).setMethodCallHandler(
        [self = QPointer<ChannelPlugin>(this)](const tk::MethodCall &call, tk::MethodResult result) {
            if (!self) {
                result.notImplemented();
                return;
            }
            tk::answering(result, [&] { self->handle(call, result); });
        });
}

ChannelPlugin::~ChannelPlugin()
{
    tk::MethodChannel(m_channel).setMethodCallHandler({});
}

QWidget *ChannelPlugin::view() const
{
    return static_cast<QWidget *>(parent());
}

void ChannelPlugin::handle(const tk::MethodCall &, const tk::MethodResult &result)
{
    result.notImplemented();
}
