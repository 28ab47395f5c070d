#pragma once
// The application's key-value store on channel "ozmira/preferences", kept in the user's
// QSettings of this organisation and application. Each value is stored as its JSON text, so
// that it reads back with the type it was written with (QSettings' text files keep no types).
#include "runner/plugins/channel_plugin.h"

class QSettings;

class PreferencesPlugin final : public ChannelPlugin
{
    Q_OBJECT
public:
    static void registerWith(const tk::Registrar &registrar);

private:
    explicit PreferencesPlugin(const tk::Registrar &registrar);
    void handle(const tk::MethodCall &call, const tk::MethodResult &result) override;
    [[nodiscard]] tk::Json read(const QString &key) const;

    QSettings *m_settings;
};
