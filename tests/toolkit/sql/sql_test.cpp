/*
 * Checks the text that the Sql builders produce and, at compile time, which types can become an
 * Sql at all. The runtime tests compare text() with the exact SQL expected, so a change in quoting
 * or number format shows at once.
 */
#include "toolkit/sql/sql.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace tk::sql {
namespace {

// Statement text is made only from literals and identifiers: runtime text cannot become SQL.
static_assert(!std::is_constructible_v<Sql, QString>);
static_assert(!std::is_constructible_v<Sql, const char *>);
static_assert(!std::is_constructible_v<Sql, std::string>);
static_assert(!std::is_convertible_v<QString, Sql>);

TEST(Sql, QuotesIdentifiersAndJoinsParts)
{
    EXPECT_EQ(Sql::identifier(u"invoices").text(), "\"invoices\"");
    // A quote inside the name is doubled, so it cannot end the identifier early.
    EXPECT_EQ(Sql::identifier(u"a\"b").text(), "\"a\"\"b\"");
    EXPECT_EQ((Sql("SELECT ") + Sql::join({Sql("a"), Sql("b")}, ", ") + " FROM t").text(), "SELECT a, b FROM t");
    EXPECT_EQ(Sql::join({}, ", ").text(), "");
}

TEST(Sql, WritesConstantsForColumnDefaults)
{
    EXPECT_EQ(Sql::integer(0).text(), "0");
    EXPECT_EQ(Sql::integer(-30).text(), "-30");
    // Whole reals keep their decimal point, so the default stays a real literal and not an
    // integer.
    EXPECT_EQ(Sql::real(1.0).text(), "1.0");
    EXPECT_EQ(Sql::real(0.0).text(), "0.0");
    EXPECT_EQ(Sql::real(0.25).text(), "0.25");
    EXPECT_EQ(Sql::text(u"pcs").text(), "'pcs'");
    EXPECT_EQ(Sql::text(u"it's").text(), "'it''s'");
}

TEST(Sql, TakesLiteralsKeptInConstantTables)
{
    static constexpr SqlLiteral kConstraint = "UNIQUE";
    EXPECT_EQ(Sql(kConstraint).text(), "UNIQUE");
    static_assert(!std::is_constructible_v<SqlLiteral, const char *>);
}

} // namespace
} // namespace tk::sql
