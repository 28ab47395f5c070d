/*
 * Checks the size text at the borders between bytes, kilobytes and megabytes.
 */
#include "utils/format_file_size.h"

#include <gtest/gtest.h>

namespace oz {
namespace {

TEST(FormatFileSize, BytesThenWholeKilobytesThenMegabytesWithOneDecimal)
{
    // The unit is chosen before rounding: 1048575 is one byte short of a megabyte, so it shows as
    // 1024 KB.
    const std::pair<qint64, const char *> rows[] = {
        {0, "0 B"},           {1023, "1023 B"},        {1024, "1 KB"},        {1536, "2 KB"},
        {1048575, "1024 KB"}, {1048576, "1.0 MB"},     {3145728, "3.0 MB"},   {1572864, "1.5 MB"},
    };
    for (const auto &[bytes, text] : rows) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(formatFileSize(bytes), QString::fromLatin1(text));
    }
}

} // namespace
} // namespace oz
