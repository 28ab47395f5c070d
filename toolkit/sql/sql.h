#pragma once
// The text of an SQL statement. It can only be made from string literals and quoted
// identifiers, so a value read from outside can never become part of a statement: values go
// in as bound arguments of a Statement.
//
//   tk::sql::Sql text = tk::sql::Sql("SELECT * FROM ") + tk::sql::Sql::identifier(table) + " WHERE id = ?";
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <cstddef>
#include <vector>

namespace tk::sql {

// A piece of SQL text that was a string literal in the source, kept as a bare pointer so that
// it can sit in constexpr tables (column constraints of a schema description) and become an
// Sql later. Like Sql, it cannot be made from text known only at run time.
class SqlLiteral
{
public:
    template <std::size_t N>
    consteval SqlLiteral(const char (&literal)[N]) : m_text(literal)
    {
    }

    [[nodiscard]] constexpr const char *text() const { return m_text; }

private:
    const char *m_text;
};

class Sql
{
public:
    // consteval: only a literal known at compile time is accepted, not a runtime buffer.
    template <std::size_t N>
    consteval Sql(const char (&literal)[N]) : m_literal(literal)
    {
    }
    Sql(SqlLiteral literal) : m_literal(literal.text()) {}

    // A name in double quotes, inner double quotes doubled: safe for any table or column name.
    [[nodiscard]] static Sql identifier(QStringView name);
    // The parts separated by the separator.
    [[nodiscard]] static Sql join(const std::vector<Sql> &parts, const Sql &separator);
    // Constants for column defaults: an integer as written ("0"), a real with at least one
    // decimal ("1.0", "0.5"), a text as a string literal in single quotes with inner single
    // quotes doubled ('pcs'). None of them can carry anything but the value.
    [[nodiscard]] static Sql integer(qint64 value);
    [[nodiscard]] static Sql real(double value);
    [[nodiscard]] static Sql text(QStringView value);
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
