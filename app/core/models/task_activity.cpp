/*
 * Decodes one inbox entry from the server's JSON and answers questions about its metadata.
 * Decoding reads the fixed fields through a JsonReader, maps the type and colour texts to typed
 * values, and stores the metadata object whole after checking the kinds of the keys used here. The
 * metadata accessors do not cache anything: each call goes through metadataValue, which reads its
 * key again from the stored object. That is why the key lists in checkMetadata and the accessors
 * at the end have to stay in step.
 */
#include "core/models/task_activity.h"

#include "core/wire/json_reader.h"
#include "core/models/color_hex.h"

namespace oz {
namespace {

// "#10B981" reads as 0xFF10B981 (opaque); a text without "#" as a decimal number.
std::optional<RecordColor> readActorColor(const JsonReader &r)
{
    const std::optional<QString> text = r.optional<QString>("actorColor");
    if (!text)
        return std::nullopt;
    QString number = *text;
    const qsizetype hash = number.indexOf(QLatin1Char('#'));
    // For "#10B981" this gives "0xFF10B981", which takes the hexadecimal branch. A "#" further in
    // is replaced where it stands, so the text does not start with "0x" and fails as a decimal
    // number.
    if (hash >= 0)
        number.replace(hash, 1, QLatin1String("0xFF"));
    std::optional<quint64> value;
    if (number.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        value = parseHexDigits(QStringView(number).mid(2));
    } else {
        bool ok = false;
        const qulonglong decimal = number.toULongLong(&ok, 10);
        if (ok)
            value = decimal;
    }
    // Reached when neither branch produced a number. The failure must not return, because the next
    // line dereferences the value.
    if (!value)
        r.fail("actorColor", "is not a colour: \"" + text->toStdString() + "\"");
    // Keeps the low 32 bits, so decimal 4279286145 gives 0xFF10B981 and 4294967296 gives 0.
    return RecordColor(quint32(*value & 0xFFFFFFFF));
}

// A missing type fails the decoding, while a type text this client does not know is taken as
// stageForward, so the entry is still decoded.
ActivityType readType(const JsonReader &r)
{
    return activityTypeFromWire(r.required<QString>("type").toStdString()).value_or(ActivityType::stageForward);
}

// The metadata accessors are read while rows paint, where a DecodeError cannot be handled: every
// key they read is checked here, so a wrong kind fails the activity's decoding instead.
void checkMetadata(const JsonReader &metadata)
{
    // An accessor added below needs its key in one of these two lists, under the same type it
    // passes to metadataValue. Missing keys are accepted, since each accessor has a result for
    // them.
    for (const std::string_view key : {"message", "authorName", "authorId", "toStage", "fromStage", "addedUserName"})
        metadata.checkOptional<QString>(key);
    for (const std::string_view key : {"toPriority", "fromPriority"})
        metadata.checkOptional<int>(key);
}

} // namespace

TaskActivity TaskActivity::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "TaskActivity");
    TaskActivity activity;
    activity.id = r.required<int>("id");
    activity.type = readType(r);
    activity.taskId = r.required<int>("taskId");
    activity.taskName = r.required<QString>("taskName");
    activity.taskDescription = r.optional<QString>("taskDescription");
    activity.taskPriority = r.required<int>("taskPriority");
    activity.taskDueDate = r.optional<DateTime>("taskDueDate");
    activity.taskStatus = r.required<QString>("taskStatus");
    activity.actorId = r.required<QString>("actorId");
    activity.actorName = r.required<QString>("actorName");
    activity.actorInitials = r.required<QString>("actorInitials");
    activity.actorColor = readActorColor(r);
    activity.printerId = r.optional<QString>("printerId");
    activity.printerName = r.optional<QString>("printerName");
    activity.printerNickname = r.optional<QString>("printerNickname");
    if (const std::optional<JsonReader> metadata = r.optionalObject("metadata")) {
        // Checked before it is stored, so an activity decoded here does not carry one of these
        // keys with a wrong kind. Keys outside the lists are stored unchecked.
        checkMetadata(*metadata);
        activity.metadata = metadata->json().toJson();
    }
    activity.updatedAt = r.required<DateTime>("updatedAt");
    activity.isSeen = r.defaulted<bool>("isSeen", false);
    return activity;
}

// Works on a copy, so holders of the original still see the old flag. Since equality compares the
// fields, an unseen activity and its seen copy are unequal.
TaskActivity TaskActivity::seen() const
{
    TaskActivity copy = *this;
    copy.isSeen = true;
    return copy;
}

// Private and used just by the accessors below, so the template can be defined here instead of in
// the header. No metadata and a missing key both give nullopt.
template<class T>
std::optional<T> TaskActivity::metadataValue(std::string_view key) const
{
    if (!metadata)
        return std::nullopt;
    return JsonReader(*metadata, "TaskActivity.metadata").optional<T>(key);
}

std::optional<QString> TaskActivity::message() const { return metadataValue<QString>("message"); }
std::optional<QString> TaskActivity::authorName() const { return metadataValue<QString>("authorName"); }
std::optional<QString> TaskActivity::authorId() const { return metadataValue<QString>("authorId"); }
// An absent stage becomes an empty string, so callers cannot tell it from a stage sent as "".
// Accessors returning an optional keep that difference.
QString TaskActivity::toStage() const { return metadataValue<QString>("toStage").value_or(QString()); }
QString TaskActivity::fromStage() const { return metadataValue<QString>("fromStage").value_or(QString()); }
std::optional<int> TaskActivity::toPriority() const { return metadataValue<int>("toPriority"); }
std::optional<int> TaskActivity::fromPriority() const { return metadataValue<int>("fromPriority"); }
QString TaskActivity::addedUserName() const { return metadataValue<QString>("addedUserName").value_or(QString()); }

} // namespace oz
