/*
 * Turns each call into one message on the preference channel: get, set or remove, with a JSON
 * object holding the key and, for set, the value. The getters check the kind of the reply and give
 * nothing when it does not fit. Nothing is cached and no exception is caught, so a failed channel
 * call reaches the caller.
 */
#include "core/services/preferences.h"

#include <toolkit/channels/host_channels.h>
#include <toolkit/channels/method_channel.h>

namespace oz {
namespace {

// Created on first use and shared by every Preferences handle, which is why the handles hold no
// state.
const tk::MethodChannel &channel()
{
    static const tk::MethodChannel preferences(QString::fromUtf8("ozmira/preferences"));
    return preferences;
}

// Channel arguments are built outside the coroutines: g++ 12 cannot keep braced lists of string
// literals in a coroutine frame.
tk::Json keyArguments(const QString &key)
{
    return {{"key", key.toStdString()}};
}

tk::Json keyValueArguments(const QString &key, const QString &value)
{
    return {{"key", key.toStdString()}, {"value", value.toStdString()}};
}

// Stored as a JSON boolean, which getBool() insists on: the text "true" would read back as
// nothing.
tk::Json keyFlagArguments(const QString &key, bool value)
{
    return {{"key", key.toStdString()}, {"value", value}};
}

tk::Json keyListArguments(const QString &key, const QStringList &values)
{
    tk::Json list = tk::Json::array();
    for (const QString &value : values)
        list.push_back(value.toStdString());
    return {{"key", key.toStdString()}, {"value", std::move(list)}};
}

const QString kGet = QStringLiteral("get");
const QString kSet = QStringLiteral("set");
const QString kRemove = QStringLiteral("remove");

} // namespace

QCoro::Task<Preferences> Preferences::getInstance()
{
    // Sends no message and finishes at once; the first contact with the store is the first get,
    // set or remove.
    co_return Preferences();
}

QCoro::Task<std::optional<QString>> Preferences::getString(QString key) const
{
    const tk::Json value = co_await channel().invokeMethod(kGet, keyArguments(key));
    // Covers a missing key too, since a null reply is not text.
    if (!value.is_string())
        co_return std::nullopt;
    co_return QString::fromStdString(value.get<std::string>());
}

QCoro::Task<> Preferences::setString(QString key, QString value) const
{
    co_await channel().invokeMethod(kSet, keyValueArguments(key, value));
}

QCoro::Task<std::optional<QStringList>> Preferences::getStringList(QString key) const
{
    const tk::Json value = co_await channel().invokeMethod(kGet, keyArguments(key));
    if (!value.is_array())
        co_return std::nullopt;
    QStringList values;
    for (const tk::Json &item : value) {
        // One item of another kind voids the whole list: ["a", 1] gives nothing rather than just
        // "a".
        if (!item.is_string())
            co_return std::nullopt;
        values.append(QString::fromStdString(item.get<std::string>()));
    }
    co_return values;
}

QCoro::Task<> Preferences::setStringList(QString key, QStringList values) const
{
    co_await channel().invokeMethod(kSet, keyListArguments(key, values));
}

QCoro::Task<std::optional<bool>> Preferences::getBool(QString key) const
{
    const tk::Json value = co_await channel().invokeMethod(kGet, keyArguments(key));
    if (!value.is_boolean())
        co_return std::nullopt;
    co_return value.get<bool>();
}

QCoro::Task<> Preferences::setBool(QString key, bool value) const
{
    co_await channel().invokeMethod(kSet, keyFlagArguments(key, value));
}

QCoro::Task<> Preferences::remove(QString key) const
{
    co_await channel().invokeMethod(kRemove, keyArguments(key));
}

} // namespace oz
