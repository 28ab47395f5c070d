#pragma once
// The shape every plug-in with a channel takes: a QObject owned by the engine view that answers
// one channel for as long as it lives. A handler may throw tk::PlatformException to fail the
// call; methods it does not know answer "not implemented".
#include "toolkit/channels/method_channel.h"

#include <QObject>
#include <QString>

namespace tk {
class Registrar;
}

class ChannelPlugin : public QObject
{
    Q_OBJECT
public:
    ChannelPlugin(const tk::Registrar &registrar, QString channel);
    ~ChannelPlugin() override;

    [[nodiscard]] const QString &channel() const { return m_channel; }

protected:
    // The engine view this plug-in serves.
    [[nodiscard]] QWidget *view() const;

    // Answers one call; the default knows no method.
    virtual void handle(const tk::MethodCall &call, const tk::MethodResult &result);

private:
    QString m_channel;
};
