#pragma once
// The failure of a database operation: SQLite's result code (or kMisuse for a misuse caught
// by this layer) and an English message.
#include <QString>

#include <exception>
#include <string>

namespace tk::sql {

class SqlError : public std::exception
{
public:
    SqlError(int code, QString message);

    [[nodiscard]] int code() const { return m_code; }
    [[nodiscard]] const QString &message() const { return m_message; }
    [[nodiscard]] const char *what() const noexcept override { return m_what.c_str(); }

    // SQLite's SQLITE_MISUSE, used for errors of the caller found before SQLite is asked.
    static constexpr int kMisuse = 21;

private:
    int m_code;
    QString m_message;
    std::string m_what;
};

} // namespace tk::sql
