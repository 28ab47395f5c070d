#include "utils/format_file_size.h"

#include <cmath>

namespace oz {

QString formatFileSize(qint64 bytes)
{
    constexpr qint64 kKilobyte = 1024;
    constexpr qint64 kMegabyte = kKilobyte * kKilobyte;
    if (bytes < kKilobyte)
        return QString::number(bytes) + QStringLiteral(" B");
    if (bytes < kMegabyte)
        return QString::number(std::llround(double(bytes) / kKilobyte)) + QStringLiteral(" KB");
    return QString::number(double(bytes) / kMegabyte, 'f', 1) + QStringLiteral(" MB");
}

} // namespace oz
