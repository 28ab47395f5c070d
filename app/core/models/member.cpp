/*
 * Converts members between JSON and the struct, and derives their initials and whether they are
 * the signed-in user. Decoding is lenient about the texts, which default to empty, but insists on
 * "createdAt".
 */
#include "core/models/member.h"

#include "core/models/current_user.h"
#include "core/models/record_palette.h"
#include "core/wire/json_reader.h"
#include "core/wire/json_writer.h"

#include <QtCore/QStringList>

namespace oz {

Member Member::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "Member");
    Member member;
    member.id = r.defaulted<QString>("id", QString());
    member.name = r.defaulted<QString>("name", QString());
    member.email = r.defaulted<QString>("email", QString());
    member.role = r.defaulted<QString>("role", QString());
    member.createdAt = r.required<DateTime>("createdAt");
    // The colour comes from the palette, not the JSON, and operator== compares it, so two decodes
    // of the same member can differ.
    member.color = RecordPalette::pick();
    return member;
}

tk::Json Member::toJson() const
{
    // Leaves out activeTaskIds and the colour, which fromJson does not read either.
    return JsonWriter()
        .add("id", id)
        .add("name", name)
        .add("email", email)
        .add("role", role)
        .add("createdAt", createdAt.toUtc())
        .take();
}

QString Member::initials() const
{
    // Empty pieces from repeated blanks are skipped; an empty name has no initials.
    const QStringList pieces = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return QString();
    if (pieces.size() < 2)
        return pieces[0].left(1);
    // Pieces after the second are ignored: "Print Shop Team" gives "PS".
    return pieces[0].left(1) + pieces[1].left(1);
}

bool Member::isCurrentUser() const
{
    return CurrentUser::require().email.toLower() == email.toLower();
}

} // namespace oz
