/*
 * Decodes tasks, creates local ones, writes them back and holds the rules for changing their
 * stage. A task comes from fromJson with its id, or from create without one; toJson serves both,
 * and toCreateJson adds what only a creation needs. The status has two paths: setStatus stamps the
 * actual production times, while decoding, copyWith and replaceWith assign it directly and stamp
 * nothing. For a cancelled task, canStageTo decides which moves remain and stagingBlockedMessage
 * words the refusal.
 */
#include "core/models/task.h"

#include "core/models/material_log.h"
#include "core/models/work_activity_log.h"
#include "core/wire/date_time.h"
#include "core/wire/json_reader.h"
#include "core/wire/json_writer.h"
#include "core/wire/repeated_texts.h"
#include "core/models/task_component_helper.h"

namespace oz {
namespace {

// The 1-based number; anything unreadable, or out of range (INT64_MIN included), is normal
// rather than a failure.
TaskPriority readPriority(const JsonReader &r)
{
    const std::optional<tk::JsonNode> value = r.find("priority");
    // Zero and negatives must stop here: subtracting 1 from INT64_MIN below would overflow.
    if (!value || value->kind() != tk::JsonKind::integer || value->integerValue() < 1)
        return TaskPriority::normal;
    // The wire's 1 is position 0. A position past the last priority gives none, and so normal.
    return enumFromPosition<TaskPriority>(value->integerValue() - 1).value_or(TaskPriority::normal);
}

// The stock transaction's quantity wins over "productionQuantity"; either is decimal text.
std::optional<double> readProductionQuantity(const JsonReader &r)
{
    // The key moves together with the source, so that a failure names the field the value came
    // from.
    std::string_view key = "productionQuantity";
    std::optional<tk::JsonNode> source = r.find(key);
    if (const std::optional<tk::JsonNode> stock = r.find("stockTransaction"); stock && stock->isObject()) {
        const JsonReader transaction(*stock, "Task.stockTransaction");
        // A stock transaction without a usable quantity leaves "productionQuantity" in force.
        if (transaction.has("quantity")) {
            key = "stockTransaction.quantity";
            source = transaction.find("quantity");
        }
    }
    if (!source || source->isNull())
        return std::nullopt;
    // A JSON number is refused here: "12.5" in quotes is read, a bare 12.5 fails.
    if (!source->isText())
        r.fail(key, std::string("must be a decimal text, got ") + jsonKindName(*source));
    if (const std::optional<double> value = parseDecimal(source->textValue()))
        return value;
    // The function ends without a return value, which relies on fail not returning.
    r.fail(key, "is not a decimal number: \"" + std::string(source->textValue()) + "\"");
}

// The barcode is read from inside the stock transaction, though toJson writes it at the task's top
// level. No transaction object means no barcode.
std::optional<QString> readBarcode(const JsonReader &r)
{
    const std::optional<tk::JsonNode> stock = r.find("stockTransaction");
    if (!stock || !stock->isObject())
        return std::nullopt;
    return JsonReader(*stock, "Task.stockTransaction").optional<QString>("barcode");
}

// As with a project's logs, a numeric id becomes text and a missing one the text "null".
QString progressLogId(const tk::JsonNode &entry)
{
    const JsonReader r(entry, "progressLog");
    const std::optional<tk::JsonNode> id = r.find("id");
    return id ? jsonTextForm(*id) : QStringLiteral("null");
}

// An object of values of any kind but null.
std::optional<tk::Json> readParams(const JsonReader &r, std::string_view key)
{
    const std::optional<JsonReader> object = r.optionalObject(key);
    if (!object)
        return std::nullopt;
    // Only the object's direct members are tested; a null deeper inside a value passes.
    for (const auto &[name, value] : object->json().members()) {
        if (value.isNull())
            object->fail(name, "must be a value, got null");
    }
    return object->json().toJson();
}

} // namespace

// Lists of logs and stock transactions are reduced to their ids, while the print specs are decoded
// in full.
Task Task::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "Task");
    Task task;
    task.m_id.assign(r.required<int>("id"));
    task.name = r.required<QString>("name");
    task.description = r.required<QString>("description");
    task.dueDate = r.optional<DateTime>("dueDate");
    // Read as "productionDuration" but written by toJson as "estimatedDuration".
    task.productionDuration = r.optional<int>("productionDuration");
    task.printerId = r.optional<RepeatedText>("printerId");
    task.materialId = r.defaulted<RepeatedText>("materialId", QString());
    task.productionStartTime = r.optional<DateTime>("productionStartTime");
    task.workActivityLogs = r.list<LogIds>("workActivityLogs", &WorkActivityLog::getIdFromJson);
    task.runs = r.defaulted<int>("runs", 1);
    task.productionQuantity = readProductionQuantity(r);
    task.priority = readPriority(r);
    task.barcode = readBarcode(r);
    task.stockTransactions = r.optionalIds<QString, RecordIds>("stockTransactions");
    task.actualProductionStartTime = r.optional<DateTime>("actualProductionStartTime");
    task.actualProductionEndTime = r.optional<DateTime>("actualProductionEndTime");
    // Assigned directly, because setStatus would overwrite the actual start or end time just read
    // above with the current time.
    task.m_status = r.required<TaskStatus>("status");
    task.assignees = r.ids<RepeatedText, Assignees>("assignees");
    // The project must be an object with an id; nothing else of it is kept.
    task.projectId = r.object("project").required<RepeatedText>("id");
    task.dateCompleted = r.optional<DateTime>("dateCompleted");
    task.progressLogs = r.optionalList<RecordIds>("progressLogs", &progressLogId);
    task.updatedAt = r.optional<DateTime>("updatedAt");
    task.createdAt = r.required<DateTime>("createdAt");
    task.created = r.optional<DateTime>("created");
    task.ref = r.optional<QString>("ref");
    task.size = r.optional<QString>("size");
    task.quantity = r.optional<int>("quantity");
    task.billingStatus = r.defaulted<BillingStatus>("billingStatus", BillingStatus::pending);
    task.messageCount = r.defaulted<int>("messageCount", 0);
    task.lastMessageId = r.optional<int>("lastMessageId");
    task.firstMessageId = r.optional<int>("firstMessageId");
    task.unreadCount = r.defaulted<int>("unreadCount", 0);
    task.printSpecs = r.list<PrintSpecs>("printSpecs", &PrintSpec::fromJson);
    task.saleProductId = r.optional<RepeatedText>("saleProductId");
    task.productOptions = TextMap::optionalFrom(r, "productOptions");
    task.productParams = readParams(r, "productParams");
    task.quoteGroup = r.optional<RepeatedText>("quoteGroup");
    task.isReprint = r.defaulted<bool>("isReprint", false);
    task.areaM2Override = r.optional<double>("areaM2Override");
    // Material logs are validated with the task but kept by the materials screens, not here.
    (void)r.optionalList("materialsEstimated", &MaterialLog::fromJson);
    (void)r.optionalList("materialsUsed", &MaterialLog::fromJson);
    return task;
}

// The task has no id yet.
Task Task::create(NewTask fields)
{
    Task task;
    // Taken once, so that the creation and update times are equal, and "created" too when the
    // caller gave none.
    const DateTime now = DateTime::now();
    task.assignees = std::move(fields.assignees);
    task.created = fields.created ? fields.created : now;
    task.name = std::move(fields.name);
    task.printSpecs = std::move(fields.printSpecs);
    task.priority = fields.priority;
    task.productParams = std::move(fields.productParams);
    task.projectId = std::move(fields.projectId);
    task.quoteGroup = std::move(fields.quoteGroup);
    task.saleProductId = std::move(fields.saleProductId);
    task.createdAt = now;
    task.updatedAt = now;
    return task;
}

// Reads the id alone, without decoding the rest of the task.
int Task::getIdFromJson(const tk::JsonNode &json)
{
    return JsonReader(json, "Task").required<int>("id");
}

tk::Json Task::toJson() const
{
    JsonWriter writer;
    // The id is optional here so that a task from create can be written too. The priority goes out
    // 1-based, undoing the subtraction in readPriority: position 0 is sent as 1.
    writer.addUnlessNone("id", m_id.ifAssigned())
        .add("name", name)
        .add("description", description)
        .add("dueDate", dueDate)
        .add("status", m_status)
        .add("assignees", assignees)
        .addReference("project", projectId)
        .add("dateCompleted", dateCompleted)
        .add("estimatedDuration", productionDuration)
        .add("printerId", printerId)
        .add("materialId", materialId)
        .add("productionStartTime", productionStartTime)
        .add("runs", runs)
        .add("productionQuantity", productionQuantity)
        .add("priority", int(priority) + 1)
        .add("barcode", barcode)
        .add("ref", ref)
        .add("size", size)
        .add("quantity", quantity)
        .add("billingStatus", billingStatus)
        .add("created", created);
    // The reprint flag is written only when true; fromJson reads a missing one as false, so
    // nothing is lost.
    return writer.add("printSpecs", printSpecs)
        .addUnlessNone("saleProductId", saleProductId)
        .addUnlessNone("productOptions", productOptions)
        .addUnlessNone("productParams", productParams)
        .addUnlessNone("areaM2Override", areaM2Override)
        .addUnlessNone("quoteGroup", quoteGroup)
        .addIf(isReprint, "isReprint", true)
        .take();
}

// The same body as toJson plus the starting stage, which ordinary updates must not carry.
tk::Json Task::toCreateJson() const
{
    tk::Json json = toJson();
    json["progressStage"] = "design";
    return json;
}

// Entering printing stamps the start and entering completed the end. The old status is not
// compared, so setting the same status again replaces the earlier time.
void Task::setStatus(TaskStatus status)
{
    m_status = status;
    if (status == TaskStatus::printing)
        actualProductionStartTime = DateTime::now();
    else if (status == TaskStatus::completed)
        actualProductionEndTime = DateTime::now();
}

// A field left empty in the changes keeps this task's value.
Task Task::copyWith(const Changes &changes) const
{
    Task copy = *this;
    copy.name = changes.name.value_or(name);
    copy.description = changes.description.value_or(description);
    // Since none means "keep", a date can be replaced this way but not cleared.
    copy.dueDate = changes.dueDate ? changes.dueDate : dueDate;
    copy.dateCompleted = changes.dateCompleted ? changes.dateCompleted : dateCompleted;
    copy.priority = changes.priority.value_or(priority);
    copy.m_status = changes.status.value_or(m_status); // a value, not the setter: nothing is stamped
    // The copy always has a number of runs: none becomes 1.
    copy.runs = runs.value_or(1);
    return copy;
}

// Overwrites this object in place, so holders of a reference to it see the new values. A field is
// taken over only if it has a line here.
void Task::replaceWith(const Task &other)
{
    // The fresh copy's id replaces ours even when ours is assigned: it is the same task.
    m_id = other.m_id;
    name = other.name;
    description = other.description;
    dueDate = other.dueDate;
    // Assigned directly, as the other copy's status is not a new transition to stamp.
    m_status = other.m_status;
    assignees = other.assignees;
    projectId = other.projectId;
    dateCompleted = other.dateCompleted;
    productionDuration = other.productionDuration;
    printerId = other.printerId;
    materialId = other.materialId;
    productionStartTime = other.productionStartTime;
    runs = other.runs;
    productionQuantity = other.productionQuantity;
    priority = other.priority;
    barcode = other.barcode;
    unreadCount = other.unreadCount;
    lastMessageId = other.lastMessageId;
    firstMessageId = other.firstMessageId;
    saleProductId = other.saleProductId;
    productOptions = other.productOptions;
    productParams = other.productParams;
    quoteGroup = other.quoteGroup;
    isReprint = other.isReprint;
    areaM2Override = other.areaM2Override;
}

QString Task::statusName() const
{
    return capitalizedName(m_status);
}

bool Task::isInProgress() const
{
    switch (m_status) {
    case TaskStatus::designing:
    case TaskStatus::printing:
    case TaskStatus::finishing:
    case TaskStatus::installing: return true;
    // A status added to the enum counts as not in progress until it is listed above.
    default: return false;
    }
}

// True while a printer is still assigned although the task is not printing.
bool Task::isDeprecated() const
{
    return printerId.has_value() && m_status != TaskStatus::printing;
}

bool Task::isCancelledWhilePrinting() const
{
    return billingStatus == BillingStatus::cancelled && m_status == TaskStatus::printing;
}

// Does not check that the task is cancelled, so it is meant for a move that canStageTo has
// refused.
QString Task::stagingBlockedMessage() const
{
    if (isCancelledWhilePrinting())
        return QStringLiteral("This task is cancelled. Its print job can only be stopped or finished.");
    return QStringLiteral("This task is cancelled. Change its billing status to move it between stages.");
}

// A cancelled task may leave printing only, either back to waiting or on to printing completed.
// Cancelled in designing, it can go nowhere; cancelled while printing, it still cannot go straight
// to finishing.
bool Task::canStageTo(TaskStatus target) const
{
    if (billingStatus != BillingStatus::cancelled)
        return true;
    return m_status == TaskStatus::printing
           && (target == TaskStatus::waitingPrinting || target == TaskStatus::printingCompleted);
}

TaskComponentHelper Task::componentHelper(std::optional<TaskStatus> status) const
{
    // Works on a copy, so that trying out another status does not stamp production times on this
    // task.
    Task copied = copy();
    if (status)
        copied.setStatus(*status);
    return TaskComponentHelper::get(copied.status(), copied);
}

} // namespace oz
