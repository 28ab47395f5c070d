#pragma once
// A store of secrets (the session token) kept out of files and preferences. The process uses
// the platform's keychain; tests use an in-memory store behind the same interface.
#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace oz {

class SecureStore
{
public:
    virtual ~SecureStore() = default;

    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    [[nodiscard]] virtual QCoro::Task<> write(QString key, QString value) = 0;
    [[nodiscard]] virtual QCoro::Task<> remove(QString key) = 0;
};

} // namespace oz
