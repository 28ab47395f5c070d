#pragma once
// The texts of a row of the largest jobs: the day as the server's clock read it ("1/3/2026",
// day first, not moved to this computer's zone) and a barcode cut to what the column holds.
#include "core/wire/date_time.h"

#include <QString>

#include <functional>
#include <optional>

namespace oz {

inline constexpr int kTopJobBarcodeLength = 12;

[[nodiscard]] QString topJobDate(const DateTime &createdAt);
[[nodiscard]] QString topJobBarcode(const QString &barcode);
// The project's name for the chip, or none (shown as "–") for a job without a project.
[[nodiscard]] std::optional<QString> topJobProject(const std::optional<QString> &projectId,
                                                   const std::function<QString(const QString &)> &projectName);

inline const QString kTopJobNone = QStringLiteral("\u2013");

} // namespace oz
