#pragma once
// The platform's preference store, reached over the "ozmira/preferences" channel. A cheap
// handle: every copy talks to the same store, and values are read afresh on every call.
#include <toolkit/json/json.h>

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

namespace oz {

class Preferences final
{
public:
    // Obtains the store from the platform.
    [[nodiscard]] static QCoro::Task<Preferences> getInstance();

    // The text stored under `key`; nothing when the key is missing or holds another kind.
    [[nodiscard]] QCoro::Task<std::optional<QString>> getString(QString key) const;
    [[nodiscard]] QCoro::Task<> setString(QString key, QString value) const;
    // The list of texts stored under `key`; nothing when the key is missing or holds another kind.
    [[nodiscard]] QCoro::Task<std::optional<QStringList>> getStringList(QString key) const;
    [[nodiscard]] QCoro::Task<> setStringList(QString key, QStringList values) const;
    // The flag stored under `key`; nothing when the key is missing or holds another kind.
    [[nodiscard]] QCoro::Task<std::optional<bool>> getBool(QString key) const;
    [[nodiscard]] QCoro::Task<> setBool(QString key, bool value) const;
    [[nodiscard]] QCoro::Task<> remove(QString key) const;

private:
    Preferences() = default;
};

} // namespace oz
