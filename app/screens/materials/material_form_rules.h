#pragma once
// The rules of the material forms and stock dialogs as values: the measure types the forms
// offer, in the forms' own order with their labels, unit badges and units; how a typed number,
// a minimum stock level and a quantity are read; and what an edit sends. Pure functions.
#include "core/models/material_model.h"

#include <toolkit/json/json.h>

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace oz {

struct MeasureTypeChoice {
    MeasureType type;
    QString label; // "Running Meter"
    QString badge; // "rm"
};
// Running meter, square meter, item, liters, kilograms.
[[nodiscard]] const std::array<MeasureTypeChoice, 5> &measureTypeChoices();

// The unit beside the minimum: the type's name with blanks for its underscores ("square meter").
[[nodiscard]] QString measureUnitText(MeasureType type);

// A number typed in a field that admits digits and points: digits with at most one point among
// or after them, blanks around allowed; none for anything else (two points, a point alone).
[[nodiscard]] std::optional<double> readDecimal(const QString &text);
// A quantity received or written off: a number above 0.
[[nodiscard]] bool quantityOk(const QString &text);
// The minimum stock level typed in a form: an empty field is 0, a text that does not read as one
// number (two points, a point alone) is none, so that the form can say so instead of saving 0.
[[nodiscard]] std::optional<double> minimumLevelOf(const QString &text);
// A stored level as the edit form starts with it: always with a fraction ("10.0", "2.5").
[[nodiscard]] QString decimalText(double value);

// The loaded material that already has `name`, trimmed, in any letter case.
[[nodiscard]] std::optional<MaterialModel> materialNamed(const QString &name, const std::vector<MaterialModel> &loaded);

// What the edit form sends: the trimmed name with a capital, the trimmed description or null, the
// type's name and the minimum.
[[nodiscard]] tk::Json materialEditBody(const QString &name, const QString &description, MeasureType type, double minimum);

} // namespace oz
