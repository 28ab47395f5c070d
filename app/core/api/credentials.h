#pragma once
// The secure credential store together with an in-memory copy of its entries, so that the
// session token can be read synchronously for every request. Writes and removals go through
// here, store first, so that the copy and the store agree.
#include "core/services/secure_store.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QStringList>

#include <memory>

namespace oz {

class Credentials final
{
public:
    // Opens `store` and copies the entries of `keys` into memory.
    [[nodiscard]] static QCoro::Task<std::shared_ptr<Credentials>> open(std::shared_ptr<SecureStore> store,
                                                                       QStringList keys);

    [[nodiscard]] std::optional<QString> read(const QString &key) const;
    [[nodiscard]] QCoro::Task<> write(QString key, QString value);
    [[nodiscard]] QCoro::Task<> remove(QString key);

private:
    explicit Credentials(std::shared_ptr<SecureStore> store);

    std::shared_ptr<SecureStore> m_store;
    QHash<QString, QString> m_entries;
};

} // namespace oz
