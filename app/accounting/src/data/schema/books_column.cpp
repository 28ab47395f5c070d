/*
 * Translates a column's compile-time description into the column definition used to create its
 * table. The key field is not read here: autoIncrement still takes effect because it is stored as
 * constraint text, whereas a plain primaryKey leaves no trace in the result.
 */
#include "accounting/src/data/schema/books_column.h"

namespace oz::accounting {

namespace {

tk::sql::ColumnType sqlType(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::text:
    case ColumnKind::enumName:
        return tk::sql::ColumnType::Text;
    case ColumnKind::real:
        return tk::sql::ColumnType::Real;
    case ColumnKind::integer:
    case ColumnKind::boolean:
    case ColumnKind::dateTime:
    case ColumnKind::day:
        // These four kinds share INTEGER storage: booleans as 0 or 1, and days and date-times as
        // numbers.
        break;
    }
    return tk::sql::ColumnType::Integer;
}

std::optional<tk::sql::Sql> sqlDefault(const ColumnDefault &byDefault)
{
    switch (byDefault.kind) {
    case ColumnDefault::Kind::none:
        break;
    case ColumnDefault::Kind::integer:
        // Boolean defaults arrive here too, so defaultsTo(true) becomes 1.
        return tk::sql::Sql::integer(byDefault.integer);
    case ColumnDefault::Kind::real:
        return tk::sql::Sql::real(byDefault.real);
    case ColumnDefault::Kind::text:
        return tk::sql::Sql::text(QString::fromUtf8(byDefault.text));
    case ColumnDefault::Kind::currentTime:
        return tk::sql::Sql::currentUnixSeconds();
    }
    return std::nullopt;
}

} // namespace

tk::sql::Column ColumnSpec::sqlColumn() const
{
    const QString name = QString::fromLatin1(sqlName);
    std::optional<tk::sql::Sql> sqlConstraint;
    // A declared constraint takes the place of the boolean check; is_active declares none and so
    // gets CHECK (is_active IN (0, 1)).
    if (constraint)
        sqlConstraint = tk::sql::Sql(*constraint);
    else if (kind == ColumnKind::boolean)
        sqlConstraint = tk::sql::Sql("CHECK (") + tk::sql::Sql::identifier(name) + " IN (0, 1))";
    return {name, sqlType(kind), nullable, sqlDefault(byDefault), std::move(sqlConstraint)};
}

} // namespace oz::accounting
