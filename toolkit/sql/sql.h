#pragma once
// The text of an SQL statement. It can only be made from string literals and quoted
// identifiers, so a value read from outside can never become part of a statement: values go
// in as bound arguments of a Statement.
//
//   tk::sql::Sql text = tk::sql::Sql("SELECT * FROM ") + tk::sql::Sql::identifier(table) + " WHERE id = ?";
#include <QString>
#include <QStringView>

#include <cstddef>
#include <vector>

namespace tk::sql {

class Sql
{
public:
    // consteval: only a literal known at compile time is accepted, not a runtime buffer.
    template <std::size_t N>
    consteval Sql(const char (&literal)[N]) : m_literal(literal)
    {
    }

    // A name in double quotes, inner double quotes doubled: safe for any table or column name.
    [[nodiscard]] static Sql identifier(QStringView name);
    // The parts separated by the separator.
    [[nodiscard]] static Sql join(const std::vector<Sql> &parts, const Sql &separator);
    // The current time in whole seconds since the Unix epoch, as SQLite computes it, for a
    // column default.
    [[nodiscard]] static Sql currentUnixSeconds();

    [[nodiscard]] QString text() const;

    [[nodiscard]] Sql operator+(const Sql &other) const;
    Sql &operator+=(const Sql &other);

private:
    Sql() = default;
    explicit Sql(QString text) : m_text(std::move(text)) {}

    const char *m_literal = nullptr;
    QString m_text;
};

} // namespace tk::sql
