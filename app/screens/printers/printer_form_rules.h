#pragma once
// What the printer form reads from its inputs and what it may send: the numbers typed, the
// error under a number input, whether the input differs from the record, and the request that
// a save makes (every text trimmed; an edit names only the fields that changed).
#include "core/models/printer.h"
#include "notifiers/printer_notifier.h"

#include <QString>

#include <optional>

namespace oz {

namespace printerForm {
inline const QString kNameRequired = QStringLiteral("Printer name is required");
inline const QString kNicknameRequired = QStringLiteral("Nickname is required");
inline const QString kNotPositive = QStringLiteral("Enter a number greater than 0");
inline const QString kCantClear = QStringLiteral("Can't be cleared – enter a value");
} // namespace printerForm

// The five inputs as typed.
struct PrinterFormInput {
    QString name;
    QString nickname;
    QString location;
    QString width;
    QString speed;
};

// The trimmed text as a decimal number; none when it is empty or not one number ("1.2.3", ".").
[[nodiscard]] std::optional<double> readNumber(const QString &text);
// Empty: "Can't be cleared – enter a value" when the field had a value, else none (it is
// optional); not a number, or 0 or less: "Enter a number greater than 0".
[[nodiscard]] std::optional<QString> numError(const QString &text, std::optional<double> stored);
// Name and nickname given, and no number in error.
[[nodiscard]] bool formOk(const PrinterFormInput &input, const Printer *stored);
// Creating: anything typed. Editing: a trimmed text or a number unlike the record's (160.0
// over 160 is none; an absent location counts as empty).
[[nodiscard]] bool formDirty(const PrinterFormInput &input, const Printer *stored);

[[nodiscard]] PrinterRepo::NewPrinter newPrinterOf(const PrinterFormInput &input);
// Only what differs from the record; an emptied location is sent as the empty text.
[[nodiscard]] PrinterRepo::PrinterChanges changesOf(const PrinterFormInput &input, const Printer &stored);

} // namespace oz
