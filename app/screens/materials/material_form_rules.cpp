/*
 * Turns typed text into values and values into text or JSON for the material forms, without
 * keeping state between calls. Number reading is layered: readDecimal() decides what counts as a
 * number, and the quantity and minimum rules add their own treatment of zero and of empty text.
 */
#include "screens/materials/material_form_rules.h"

#include <QRegularExpression>

#include <algorithm>

namespace oz {

const std::array<MeasureTypeChoice, 5> &measureTypeChoices()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::array<MeasureTypeChoice, 5> choices{{
        {MeasureType::running_meter, QStringLiteral("Running Meter"), QStringLiteral("rm")},
        {MeasureType::square_meter, QStringLiteral("Square Meter"), QStringLiteral("sqm")},
        {MeasureType::item_quantity, QStringLiteral("Item / Qty"), QStringLiteral("pcs")},
        {MeasureType::liters, QStringLiteral("Liters"), QStringLiteral("L")},
        {MeasureType::kilograms, QStringLiteral("Kilograms"), QStringLiteral("kg")},
    }};
    return choices;
}

QString measureUnitText(MeasureType type)
{
    const std::string_view name = nameOf(type);
    return QString::fromLatin1(name.data(), qsizetype(name.size())).replace(QLatin1Char('_'), QLatin1Char(' '));
}

std::optional<double> readDecimal(const QString &text)
{
    // Accepts "5", "5." and ".5", but not ".", "1.2.3", a sign, an exponent or a comma.
    static const QRegularExpression number(QStringLiteral(R"(^(\d+\.?\d*|\.\d+)$)"));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    return trimmed.toDouble();
}

bool quantityOk(const QString &text)
{
    const std::optional<double> quantity = readDecimal(text);
    return quantity && *quantity > 0;
}

std::optional<double> minimumLevelOf(const QString &text)
{
    // Must come first, since readDecimal() gives none for empty text.
    if (text.trimmed().isEmpty())
        return 0.0;
    return readDecimal(text);
}

QString decimalText(double value)
{
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3". A 10 comes out as
    // "10" and gains ".0"; text with an exponent is left as it is.
    QString text = QString::number(value, 'g', 15);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

std::optional<MaterialModel> materialNamed(const QString &name, const std::vector<MaterialModel> &loaded)
{
    const QString wanted = name.trimmed().toLower();
    const auto found = std::ranges::find_if(loaded, [&wanted](const MaterialModel &material) { return material.storedName().toLower() == wanted; });
    if (found == loaded.end())
        return std::nullopt;
    return *found;
}

tk::Json materialEditBody(const QString &name, const QString &description, MeasureType type, double minimum)
{
    const QString trimmedName = name.trimmed();
    // The empty case is split off because front() needs a character. The rest keeps its case: "oak
    // MDF" becomes "Oak MDF".
    const QString sentName = trimmedName.isEmpty() ? trimmedName : trimmedName.front().toUpper() + trimmedName.mid(1);
    const QString trimmedDescription = description.trimmed();
    return {{"name", sentName.toStdString()},
            {"description", trimmedDescription.isEmpty() ? tk::Json(nullptr) : tk::Json(trimmedDescription.toStdString())},
            {"measureType", std::string(nameOf(type))},
            {"minStockLevel", minimum}};
}

} // namespace oz
