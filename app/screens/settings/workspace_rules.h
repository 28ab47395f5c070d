#pragma once
// The small rules of the two workspace sections: the largest logo accepted, the logo's address
// made new at each upload, and how an empty optional text reads.
#include <QString>
#include <QtGlobal>

#include <optional>

namespace oz::settings {

// 3 MB of 1,048,576 bytes; a file of exactly this size is accepted.
inline constexpr qint64 kLogoByteLimit = qint64(3) * 1024 * 1024;
inline const QString kLogoTooLarge = QStringLiteral("That image is over 3 MB. Choose a smaller file.");

// `address` with "v" set to `version` in its query, so that a logo replaced under the same
// address is fetched again. A signed address keeps its own query as it stands, the version joined
// after it with "&".
[[nodiscard]] QString versionedLogoUrl(const QString &address, int version);
// The text, or "–" when there is none or it is empty.
[[nodiscard]] QString textOrDash(const std::optional<QString> &text);

} // namespace oz::settings
