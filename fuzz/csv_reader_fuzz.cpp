// Any file's bytes: rows of at least one cell each, or CsvError; never another exception, a
// crash, a hang or undefined behaviour.
#include "utils/csv_reader.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        for (const QStringList &row : oz::CsvReader::read(bytes)) {
            if (row.isEmpty())
                std::abort();
        }
    } catch (const oz::CsvError &) {
    }
    return 0;
}
