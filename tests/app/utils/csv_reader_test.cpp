/*
 * Pins down how CSV bytes become rows of cells and when reading fails. The reader accepts only
 * UTF-8, drops a leading byte order mark, and splits on commas and line feeds that stand outside
 * quoted cells. Good input is compared as whole rows; bad input must throw a CsvError, whose kind
 * and text are both checked.
 */
#include "utils/csv_reader.h"

#include <gtest/gtest.h>

#include <optional>

namespace oz {
namespace {

using Rows = std::vector<QStringList>;

struct CsvReaderCase {
    const char *name;
    QByteArray bytes;
    Rows rows;
};

class CsvReaderRows : public testing::TestWithParam<CsvReaderCase>
{
};

TEST_P(CsvReaderRows, SplitsTheTextIntoRowsOfCells)
{
    EXPECT_EQ(CsvReader::read(GetParam().bytes), GetParam().rows);
}

// A final line feed opens no further row, but an empty line in the middle is a row with one empty
// cell. A carriage return does not count as part of the line end, so it stays in the cell and
// callers have to trim it. A quote at the start of a cell opens a quoted one; further in, as in
// ab"c, it is plain text.
INSTANTIATE_TEST_SUITE_P(
    CsvReader, CsvReaderRows,
    testing::Values(CsvReaderCase{"plain", "name,type\nvinyl,kg\n", {{"name", "type"}, {"vinyl", "kg"}}},
                    CsvReaderCase{"no_final_line_feed", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
                    CsvReaderCase{"quoted_comma_and_line_break", "\"a,b\",\"two\nlines\"\nc", {{"a,b", "two\nlines"}, {"c"}}},
                    CsvReaderCase{"doubled_quote", "\"say \"\"hi\"\"\",x", {{"say \"hi\"", "x"}}},
                    CsvReaderCase{"empty_quoted_cell", "\"\",x", {{"", "x"}}},
                    CsvReaderCase{"carriage_return_stays_on_the_last_cell", "a,b\r\nc,d\r\n", {{"a", "b\r"}, {"c", "d\r"}}},
                    CsvReaderCase{"empty_middle_line", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
                    CsvReaderCase{"empty_cells", ",,\n", {{"", "", ""}}},
                    CsvReaderCase{"byte_order_mark", "\xEF\xBB\xBFname,type\n", {{"name", "type"}}},
                    CsvReaderCase{"quote_inside_a_cell_is_kept", "ab\"c,d", {{"ab\"c", "d"}}},
                    CsvReaderCase{"only_a_byte_order_mark", "\xEF\xBB\xBF", {}},
                    CsvReaderCase{"empty", "", {}},
                    CsvReaderCase{"utf8_text", "caf\xC3\xA9,\xE2\x82\xAC", {{"café", "€"}}}),
    [](const auto &info) { return std::string(info.param.name); });

struct CsvFaultCase {
    const char *name;
    QByteArray bytes;
    CsvError::Kind kind;
    const char *message;
};

class CsvReaderFaults : public testing::TestWithParam<CsvFaultCase>
{
};

TEST_P(CsvReaderFaults, RefusesTheFileWithASentenceForTheUser)
{
    std::optional<CsvError> caught;
    try {
        (void)CsvReader::read(GetParam().bytes);
    } catch (const CsvError &error) {
        caught = error;
    }
    // Stops here when nothing was thrown, since the lines below read the caught error.
    ASSERT_TRUE(caught);
    EXPECT_EQ(caught->kind(), GetParam().kind);
    EXPECT_STREQ(caught->what(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    CsvReader, CsvReaderFaults,
    testing::Values(CsvFaultCase{"not_utf8", "name\n\xC3\x28\n", CsvError::Kind::notUtf8, "The file is not UTF-8 text."},
                    CsvFaultCase{"latin1", "caf\xE9\n", CsvError::Kind::notUtf8, "The file is not UTF-8 text."},
                    CsvFaultCase{"sequence_cut_short_at_the_end", "caf\xC3", CsvError::Kind::notUtf8, "The file is not UTF-8 text."},
                    // The quote opens on the file's third row, whose cell would take the rest of the file.
                    CsvFaultCase{"unclosed_quote", "name,type\n\"a\nb\",kg\n\"vinyl,kg\nfoam,kg\n", CsvError::Kind::unclosedQuote,
                                 "Row 3: a quoted cell is not closed"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz
