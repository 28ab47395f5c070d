#pragma once
// A name the user's save dialog or print folder can take as one file: names are built from
// codes, titles and periods the server sends, and a "/" or ":" in them would otherwise make a
// folder or a drive. Each of \ / : * ? " < > | becomes "-".
#include <QString>

namespace oz::accounting {

[[nodiscard]] QString safeFileName(QString name);

} // namespace oz::accounting
