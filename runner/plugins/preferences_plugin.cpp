/*
 * Keeps preferences as JSON text in QSettings: "set" dumps a value and read() parses it back. The
 * reading methods answer and return at once, while the changing ones run on to a shared sync and
 * status check, so success is reported only after the write.
 */
#include "runner/plugins/preferences_plugin.h"

#include "toolkit/channels/call_arguments.h"
#include "toolkit/channels/host_channels.h"

#include <QSettings>

namespace {

[[nodiscard]] QString keyArgument(const tk::MethodCall &call)
{
    QString key = tk::stringArgument(call, "key");
    // QSettings::remove() with an empty key removes every key in the current group, so a "remove"
    // without a key would otherwise act like "clear".
    if (key.isEmpty())
        throw tk::PlatformException(tk::kBadArguments, QStringLiteral("%1: the key is empty").arg(call.method));
    return key;
}

} // namespace

void PreferencesPlugin::registerWith(const tk::Registrar &registrar)
{
    new PreferencesPlugin(registrar);
}

PreferencesPlugin::PreferencesPlugin(const tk::Registrar &registrar)
    : ChannelPlugin(registrar, tk::host::kPreferences), m_settings(new QSettings(this))
{
}

tk::Json PreferencesPlugin::read(const QString &key) const
{
    const QVariant stored = m_settings->value(key);
    // An invalid variant means the key is absent, which is answered as null.
    if (!stored.isValid())
        return nullptr;
    const QByteArray text = stored.toString().toUtf8();
    // The last argument turns parse exceptions off, so bad text gives a discarded value instead.
    // Stored 7 reads as a number and "7" in quotes as a string, while a bare word such as dark
    // does not parse and reads as that word.
    tk::Json value = tk::Json::parse(text.constData(), text.constData() + text.size(), nullptr, false);
    // A value someone wrote into the file by hand is not lost: it reads as the text it is.
    if (value.is_discarded() || !tk::host::isPreferenceValue(value))
        return text.toStdString();
    return value;
}

void PreferencesPlugin::handle(const tk::MethodCall &call, const tk::MethodResult &result)
{
    const QString &method = call.method;
    if (method == QLatin1String("get")) {
        result.success(read(keyArgument(call)));
        return;
    }
    if (method == QLatin1String("getAll")) {
        tk::Json all = tk::Json::object();
        for (const QString &key : m_settings->allKeys())
            all[key.toStdString()] = read(key);
        result.success(std::move(all));
        return;
    }
    if (method == QLatin1String("set")) {
        const QString key = keyArgument(call);
        const tk::Json &value = tk::argument(call, "value");
        // Checked before anything is stored, so a refused value leaves the old one in place.
        if (!tk::host::isPreferenceValue(value))
            throw tk::PlatformException(tk::kBadArguments,
                                        QStringLiteral("set: \"%1\" must be a string, bool, number or list of strings").arg(key));
        // A string keeps its JSON quotes in the store, which is what tells the text "true" from
        // the bool true.
        m_settings->setValue(key, QString::fromStdString(value.dump()));
    } else if (method == QLatin1String("remove")) {
        m_settings->remove(keyArgument(call));
    } else if (method == QLatin1String("clear")) {
        m_settings->clear();
    } else {
        result.notImplemented();
        return;
    }
    // Written through at once, so that a crash loses nothing the application was told is stored.
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        throw tk::PlatformException(QStringLiteral("storageFailed"),
                                    QStringLiteral("%1: the preferences could not be written").arg(method));
    result.success();
}
