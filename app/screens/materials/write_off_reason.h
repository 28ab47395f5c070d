#pragma once
// Why stock is written off, and the tag the note of a write-off starts with: "[WRITEOFF:" and the
// reason's label in capitals, "]", then the user's words when there are any.
#include <QRgb>
#include <QString>

#include <array>
#include <optional>

namespace oz {

enum class WriteOffReason { damaged, wastage, correction, expired, other };

struct WriteOffReasonLook {
    WriteOffReason reason;
    QString label;       // "Damaged"
    QString description; // "Broken or unusable"
    const char *icon;
    QRgb colour;
    QRgb tint; // a chosen chip's fill
};

// In the order the dialog offers them.
[[nodiscard]] const std::array<WriteOffReasonLook, 5> &writeOffReasons();
[[nodiscard]] const WriteOffReasonLook &lookOf(WriteOffReason reason);

// "[WRITEOFF:DAMAGED] torn edge"; the note is given trimmed, or none when blank.
[[nodiscard]] QString encodeWriteOff(WriteOffReason reason, const std::optional<QString> &note);

} // namespace oz
