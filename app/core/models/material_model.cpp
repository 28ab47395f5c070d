/*
 * Holds the conversions and display texts of a stock material. Instances come from fromJson for
 * materials the server already has, or from create for new ones, since the default constructor is
 * private. Both of these lower the name, and name() puts the capital back for display.
 * toCreateJson writes the short form for a new material, and toJson the form with id, creator and
 * times.
 */
#include "core/models/material_model.h"

#include "core/models/current_user.h"
#include "core/wire/json_reader.h"
#include "core/wire/json_writer.h"

namespace oz {
namespace {

// Stock levels travel as decimal text; a JSON number there is refused.
double readDecimalText(const JsonReader &r, std::string_view key)
{
    const QString text = r.required<QString>(key);
    // An unreadable stock level stops the decoding instead of becoming 0, which isCriticalStock
    // would report as critical.
    if (const std::optional<double> value = parseDecimal(text))
        return *value;
    r.fail(key, "is not a decimal number: \"" + text.toStdString() + "\"");
}

MeasureType readMeasureType(const JsonReader &r)
{
    // Only the received text is lowered; the enum names are compared as they stand, so a value can
    // match only if its name has no capitals.
    const QString text = r.required<QString>("measureType").toLower();
    for (const MeasureType value : enumValues<MeasureType>()) {
        if (nameText(value) == text)
            return value;
    }
    // An unknown measure type is counted in items and does not fail the whole material.
    return MeasureType::item_quantity;
}

} // namespace

MaterialModel MaterialModel::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "MaterialModel");
    MaterialModel material;
    material.id = r.required<QString>("id");
    const std::optional<tk::JsonNode> name = r.find("name");
    // The text form accepts a name of another JSON kind, such as the number 12, which becomes
    // "12". A missing name is stored as the text "null".
    material.m_name = (name ? jsonTextForm(*name) : QStringLiteral("null")).toLower();
    material.description = r.optional<QString>("description");
    material.measureType = readMeasureType(r);
    material.currentStock = readDecimalText(r, "currentStock");
    material.minStockLevel = readDecimalText(r, "minStockLevel");
    material.organizationId = r.required<QString>("organizationId");
    material.createdById = r.required<QString>("createdById");
    material.createdAt = r.required<DateTime>("createdAt");
    material.updatedAt = r.required<DateTime>("updatedAt");
    // The barcode is required from the server even though the field is optional; it is create that
    // leaves it empty.
    material.barcode = r.required<QString>("barcode");
    return material;
}

MaterialModel MaterialModel::create(const QString &name, std::optional<QString> description, MeasureType measureType,
                                    double minStockLevel)
{
    const User &user = CurrentUser::require();
    // The id, both times and the barcode stay none, and the stock stays 0. Because equality
    // compares ids only, two materials made here compare equal to each other.
    MaterialModel material;
    material.m_name = name.toLower();
    material.description = std::move(description);
    material.measureType = measureType;
    material.minStockLevel = minStockLevel;
    material.organizationId = user.organizationId();
    material.createdById = user.id();
    return material;
}

tk::Json MaterialModel::toJson() const
{
    return JsonWriter()
        .add("id", id)
        .add("name", m_name)
        .add("description", description)
        .add("measureType", measureType)
        .add("currentStock", currentStock)
        .add("minStockLevel", minStockLevel)
        .add("organizationId", organizationId)
        .add("createdById", createdById)
        .add("createdAt", createdAt)
        .add("updatedAt", updatedAt)
        .take();
}

// The organization and creator set by create are left out of this form, and the initial stock is
// written as 0 whatever currentStock holds.
tk::Json MaterialModel::toCreateJson() const
{
    return JsonWriter()
        .add("name", m_name)
        .add("description", description)
        .add("measureType", measureType)
        .add("initialStock", 0)
        .add("minStockLevel", minStockLevel)
        .take();
}

// Only the description can be left out of the changes. The measure type, name and minimum level
// are overwritten each time, so the caller has to fill in the current values for those that should
// stay; a Changes left at its defaults would empty the name and set the minimum to 0.
MaterialModel MaterialModel::copyWith(const Changes &changes) const
{
    MaterialModel copy = *this;
    copy.description = changes.description ? changes.description : description;
    copy.measureType = changes.measureType;
    copy.m_name = changes.name;
    copy.minStockLevel = changes.minStockLevel;
    return copy;
}

QString MaterialModel::name() const
{
    // front() must not be called on an empty string, so this check has to come first.
    if (m_name.isEmpty())
        return m_name;
    // The stored "steel Rod" would show as "Steel Rod": only the first character is touched.
    return m_name.front().toUpper() + m_name.mid(1);
}

QString MaterialModel::unit() const
{
    // The singular needs a stock of exactly 1, so 0.5 and 0 read "meters" and 1 reads "meter".
    const bool one = currentStock == 1.0;
    switch (measureType) {
    case MeasureType::running_meter: return one ? QStringLiteral("meter") : QStringLiteral("meters");
    case MeasureType::item_quantity: return one ? QStringLiteral("unit") : QStringLiteral("units");
    case MeasureType::liters: return QString();
    case MeasureType::kilograms: return QStringLiteral("KG");
    case MeasureType::square_meter: return QStringLiteral("sqm");
    }
    // Reached only when the field holds a value outside the enumerators; the switch has no
    // default, which lets compilers warn when a new measure type is not handled.
    return QString();
}

// The short forms do not depend on the stock, unlike unit().
QString MaterialModel::unitShort() const
{
    switch (measureType) {
    case MeasureType::running_meter: return QStringLiteral("m");
    case MeasureType::item_quantity: return QStringLiteral("u");
    case MeasureType::liters: return QString();
    case MeasureType::kilograms: return QStringLiteral("kgs");
    case MeasureType::square_meter: return QStringLiteral("sqm");
    }
    return QString();
}

} // namespace oz
