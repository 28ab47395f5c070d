/*
 * Maps the form's mode to its fixed texts and the raw inputs to error messages, where an empty
 * optional means that the check passed.
 */
#include "screens/materials/stock_entry_rules.h"

#include "core/wire/enum_names.h"
#include "screens/materials/material_form_rules.h"

#include <QStringList>

namespace oz {

// Stock out wins whatever hasMaterial says; the flag only divides the two kinds of stock in.
StockEntryMode stockEntryModeOf(bool isStockIn, bool hasMaterial)
{
    if (!isStockIn)
        return StockEntryMode::stockOut;
    return hasMaterial ? StockEntryMode::knownStockIn : StockEntryMode::manualStockIn;
}

QString stockEntrySubtitle(StockEntryMode mode)
{
    switch (mode) {
    case StockEntryMode::manualStockIn:
        return QStringLiteral("Enter material details and specifications");
    case StockEntryMode::knownStockIn:
        return QStringLiteral("Please input the quantity you want to add to stock");
    case StockEntryMode::stockOut:
        return QStringLiteral("Please input the quantity you want to stock out");
    }
    // Reached only by a value outside the enum. Without a default case, compilers can warn when a
    // new mode is not handled.
    return {};
}

QString stockEntryBarLine(StockEntryMode mode)
{
    return mode == StockEntryMode::stockOut ? QStringLiteral("Take stock out of a batch") : QStringLiteral("Add new inventory to stock");
}

QString getMeasureTypeDisplayName(MeasureType type)
{
    // The name running_meter becomes "running" and "meter", then "Running Meter". Doubled
    // underscores give empty words, which are left alone.
    QStringList words = nameText(type).replace(QLatin1Char('_'), QLatin1Char(' ')).split(QLatin1Char(' '));
    for (QString &word : words)
        if (!word.isEmpty())
            word = word.left(1).toUpper() + word.mid(1).toLower();
    return words.join(QLatin1Char(' '));
}

std::optional<QString> materialTypeError(const QString &name)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("Please enter material type");
    return std::nullopt;
}

std::optional<QString> stockQuantityError(const QString &text)
{
    // The text is not trimmed, so one made of blanks is not "Required" but goes on to the number
    // check.
    if (text.isEmpty())
        return QStringLiteral("Required");
    if (!quantityOk(text))
        return QStringLiteral("Invalid");
    return std::nullopt;
}

std::optional<QString> measureTypeConflict(const QString &name, MeasureType chosen, const std::vector<MaterialModel> &loaded)
{
    const std::optional<MaterialModel> held = materialNamed(name, loaded);
    if (!held || held->measureType == chosen)
        return std::nullopt;
    // Both values go into one arg() call, so a "%2" inside the material's name is not taken for
    // the second placeholder.
    return QStringLiteral("\"%1\" is already kept in %2").arg(held->name(), getMeasureTypeDisplayName(held->measureType));
}

} // namespace oz
