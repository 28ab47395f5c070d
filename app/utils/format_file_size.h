#pragma once
// A file's size as its card shows it: bytes below 1 KB, whole kilobytes below 1 MB, then
// megabytes with one decimal ("0 B", "2 KB", "3.0 MB"; a kilobyte is 1,024 bytes).
#include <QString>

namespace oz {

[[nodiscard]] QString formatFileSize(qint64 bytes);

} // namespace oz
