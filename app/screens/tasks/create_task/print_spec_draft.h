#pragma once
// One print spec row of the task creation form as typed: reference, width and height in
// centimetres, and pieces. The rules that turn it into the spec the new task carries.
#include "core/models/print_spec.h"

#include <QString>

#include <optional>

namespace oz {

struct PrintSpecDraft {
    QString ref;
    QString width;
    QString height;
    QString quantity;

    // Every text blank.
    [[nodiscard]] bool isEmpty() const;
    // None for an empty row. A size only when both sides read above 0 ("300×150 cm"); the
    // pieces are 1 when they do not read as a whole number.
    [[nodiscard]] std::optional<PrintSpec> toPrintSpec() const;
};

// A side as typed: "12." reads 12, ".5" 0.5; a lone point, nothing or anything else 0.
[[nodiscard]] double readSide(const QString &text);
// "300×150 cm", "2.5×1 cm": whole numbers without decimals, others in their shortest form.
[[nodiscard]] QString sizeText(double width, double height);

} // namespace oz
