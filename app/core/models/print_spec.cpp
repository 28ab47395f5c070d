/*
 * Holds a print spec through its life: create makes a draft under a temporary id, toCreateJson
 * sends it, and withServerId turns it into a saved spec, while fromJson yields saved specs
 * directly. id() hides which of the two ids is in force. Width, height and unit are not stored but
 * parsed from the size text at each call.
 */
#include "core/models/print_spec.h"

#include "core/wire/json_reader.h"
#include "core/wire/json_writer.h"
#include "core/wire/random_source.h"
#include "core/wire/repeated_texts.h"

#include <QtCore/QStringList>

namespace oz {
namespace {

// The multiplication sign, not the letter x: a size typed with an x is not split, so it has no
// unit and a height of 0.
const QString kTimes = QStringLiteral("\u00D7");

double numberOr0(const QString &text)
{
    return parseDecimal(text.trimmed()).value_or(0.0);
}

} // namespace

PrintSpec PrintSpec::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "PrintSpec");
    PrintSpec spec;
    spec.m_serverId.assign(r.required<int>("id"));
    spec.ref = r.optional<QString>("ref");
    spec.size = r.optional<RepeatedText>("size");
    spec.quantity = r.optional<int>("quantity");
    spec.sourceSheetId = r.optional<int>("attachmentId");
    // Required here although the field is optional, since a draft may have no task yet.
    spec.taskId = r.required<int>("taskId");
    return spec;
}

PrintSpec PrintSpec::create(std::optional<int> quantity, std::optional<QString> ref, std::optional<QString> size,
                            std::optional<int> sourceSheetId, std::optional<int> taskId)
{
    PrintSpec spec;
    spec.quantity = quantity;
    spec.ref = std::move(ref);
    spec.size = std::move(size);
    spec.sourceSheetId = sourceSheetId;
    spec.taskId = taskId;
    // The minus sign marks drafts: copyWith tells them from saved specs by a negative id().
    spec.tempLocalId = -int(RandomSource::between(0, 1'999'999));
    return spec;
}

int PrintSpec::id() const
{
    // Checked first because an adopted draft still carries its temporary id beside the server's.
    if (m_serverId.isAssigned())
        return m_serverId.get();
    if (tempLocalId)
        return *tempLocalId;
    throw AssignOnceError("PrintSpec has neither a server id nor a temporary id");
}

PrintSpec PrintSpec::copyWith(const Changes &changes) const
{
    PrintSpec copy;
    // An empty change means keep, so a copy can replace a reference, size or quantity but not
    // clear it.
    copy.ref = changes.ref ? changes.ref : ref;
    copy.size = changes.size ? changes.size : size;
    copy.quantity = changes.quantity ? changes.quantity : quantity;
    copy.sourceSheetId = sourceSheetId;
    if (id() < 0) {
        copy.tempLocalId = tempLocalId;
    } else {
        copy.m_serverId = m_serverId;
        copy.tempLocalId = tempLocalId;
        copy.taskId = taskId;
    }
    return copy;
}

PrintSpec PrintSpec::withServerId(int serverId) const
{
    // Assigns on a copy, so this draft stays unchanged; the copy keeps tempLocalId and can still
    // be matched to it.
    PrintSpec adopted = *this;
    adopted.m_serverId.assign(serverId);
    return adopted;
}

tk::Json PrintSpec::toJson() const
{
    return JsonWriter()
        .add("ref", ref)
        .add("size", size)
        .add("quantity", quantity)
        .add("id", id())
        .add("attachmentId", sourceSheetId)
        .add("taskId", taskId)
        .take();
}

tk::Json PrintSpec::toCreateJson() const
{
    tk::Json json = toJson();
    // For a draft, "id" and "tempLocalId" both hold the same negative number.
    json["tempLocalId"] = id();
    return json;
}

double PrintSpec::width() const
{
    if (!size)
        return 0;
    // "120×80 cm" gives 120. Without the sign, first() is the whole text, so a bare "120" is a
    // width too.
    return numberOr0(size->split(kTimes).first());
}

std::optional<QString> PrintSpec::unit() const
{
    if (!size)
        return std::nullopt;
    // "120×80 cm" leaves "80 cm" as the second piece, whose second word is the unit; "120×80" has
    // none.
    const QStringList pieces = size->split(kTimes);
    if (pieces.size() < 2)
        return std::nullopt;
    // Blanks around the sign ("120 × 80 cm") are not part of the height or the unit.
    const QStringList heightAndUnit = pieces[1].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (heightAndUnit.size() < 2)
        return std::nullopt;
    return heightAndUnit[1];
}

double PrintSpec::height() const
{
    const std::optional<QString> sizeUnit = unit();
    if (!sizeUnit)
        return 0;
    // A unit implies that size is set and has a second piece, so both accesses hold. "80 cm" cut
    // at "cm" leaves "80 ", trimmed to 80. A size without a unit therefore has height 0.
    return numberOr0(size->split(kTimes)[1].split(*sizeUnit).first());
}

} // namespace oz
