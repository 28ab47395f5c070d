/*
 * Pins how a Row hands out a cell. Each check builds a row with the single column "c" and reads it
 * through get or getOptional; one test covers reads that succeed, the other those that must throw
 * SqlError. Between them they fix a strict rule: an integer cell may be read as a double, while
 * the other type mismatches tried here are refused.
 */
#include "toolkit/sql/row.h"

#include "toolkit/sql/sql_error.h"

#include <gtest/gtest.h>

namespace tk::sql {
namespace {

Row single(Value value)
{
    return Row(std::make_shared<const QStringList>(QStringList{QStringLiteral("c")}), {std::move(value)});
}

TEST(Row, ReadsEachStorageClassAsItsType)
{
    EXPECT_EQ(single(QStringLiteral("x")).get<QString>("c"), "x");
    EXPECT_EQ(single(qint64(86400)).get<qint64>("c"), 86400);
    EXPECT_EQ(single(2.5).get<double>("c"), 2.5);
    EXPECT_EQ(single(qint64(5)).get<double>("c"), 5.0);
    EXPECT_EQ(single(QByteArray("ab")).get<QByteArray>("c"), QByteArray("ab"));
    EXPECT_EQ(single(nullptr).getOptional<QString>("c"), std::nullopt);
    // A null QString counts as empty text, not as SQL NULL, so the optional holds "" and is not
    // nullopt.
    EXPECT_EQ(single(QString()).getOptional<QString>("c"), QString(""));
}

TEST(Row, RefusesCellsThatAreNotWhatTheReaderAsks)
{
    struct Case {
        const char *name;
        std::function<void()> read;
    };
    // getOptional excuses a null cell but not a wrong type, so the integer cell still throws.
    const std::vector<Case> cases{
        {"null_where_text_required", [] { (void)single(nullptr).get<QString>("c"); }},
        {"text_as_real", [] { (void)single(QStringLiteral("1.5")).get<double>("c"); }},
        {"real_as_integer", [] { (void)single(1.5).get<qint64>("c"); }},
        {"integer_as_text", [] { (void)single(qint64(1)).getOptional<QString>("c"); }},
        {"blob_as_text", [] { (void)single(QByteArray("a")).get<QString>("c"); }},
        {"missing_column", [] { (void)single(qint64(1)).get<qint64>("d"); }},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(row.read(), SqlError);
    }
}

} // namespace
} // namespace tk::sql
