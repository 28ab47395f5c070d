#pragma once
// Writes a file whole or not at all: through a temporary file that replaces the old one only
// once complete, so a failed write leaves an earlier file as it was.
#include <QByteArray>
#include <QString>

#include <optional>

namespace oz::accounting {

// None when written; else the system's message.
[[nodiscard]] std::optional<QString> writeWholeFile(const QString &path, const QByteArray &bytes);

} // namespace oz::accounting
