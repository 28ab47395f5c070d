/*
 * Builds projects from the server's JSON or from a form's fields, and writes the body that creates
 * one. A decoded project has its id and creation time assigned; one from create has neither until
 * setId and setCreatedAt are called, and comparing or hashing it before then throws. Reading and
 * writing are not mirror images: clients arrive as objects but leave as bare ids, and the id,
 * creation time and counters are read but not written.
 */
#include "core/models/project.h"

#include "core/wire/date_time.h"
#include "core/wire/json_reader.h"
#include "core/wire/json_writer.h"
#include "core/models/color_hex.h"

#include <QtCore/QStringList>

namespace oz {
namespace {

// "clients" when it is a list, else the single "client" object, else none.
std::vector<Company> readClients(const JsonReader &r)
{
    // A list wins even when it is empty: with "clients": [] a "client" object beside it is
    // ignored. A "clients" of another kind, null included, falls through to "client".
    if (const std::optional<tk::JsonNode> clients = r.find("clients"); clients && clients->isList())
        return r.list("clients", &Company::fromJson);
    if (const std::optional<tk::JsonNode> client = r.find("client"); client && client->isObject())
        return {r.decodeWith("client", &Company::fromJson)};
    return {};
}

// Takes an id of whatever JSON kind as text, so that numeric and text ids share one list; an entry
// without an id yields the text "null" instead of failing.
QString anyIdText(const tk::JsonNode &entry)
{
    const JsonReader r(entry, "entry");
    const std::optional<tk::JsonNode> id = r.find("id");
    return id ? jsonTextForm(*id) : QStringLiteral("null");
}

} // namespace

Project Project::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "Project");
    Project project;
    project.m_id.assign(r.required<QString>("id"));
    project.name = r.required<QString>("name");
    project.description = r.optional<QString>("description");
    project.status = r.required<QString>("status");
    project.dueDate = r.optional<DateTime>("dueDate");
    project.estimatedProductionStart = r.optional<DateTime>("estimatedProductionStart");
    project.estimatedSiteFixing = r.optional<DateTime>("estimatedSiteFixing");
    project.tasks = r.optionalIds<int>("tasks");
    project.assignedManagers = r.optionalList("assignedManagers", &User::fromJson);
    project.clients = readClients(r);
    project.priority = r.required<int>("priority");
    project.progressLogs = r.optionalList("progressLogs", &anyIdText);
    project.m_createdAt.assign(r.required<DateTime>("createdAt"));
    // A missing time becomes the moment of decoding, so two decodes of the same JSON can differ
    // here.
    project.progressLogLastModifiedAt = r.optional<DateTime>("progressLogLastModifiedAt").value_or(DateTime::now());
    project.tasksCompletedCount = r.defaulted<int>("tasksCompletedCount", 0);
    project.tasksCount = r.defaulted<int>("tasksCount", 0);
    const QString color = r.required<QString>("color");
    const std::optional<RecordColor> parsed = HexColorExtension::toColor(color);
    // The dereference below relies on fail not returning.
    if (!parsed)
        r.fail("color", "is not a colour: \"" + color.toStdString() + "\"");
    project.color = *parsed;
    // This field and the next are read only so that a malformed value is noticed; neither is kept.
    r.check<DateTime>("dateStarted");
    (void)r.optionalIds<int>("materialLogs");
    return project;
}

// Fields not set here keep their defaults: no tasks, no progress logs, both counters 0 and no site
// fixing date.
Project Project::create(NewProject fields)
{
    Project project;
    project.assignedManagers = std::move(fields.assignedManagers);
    project.clients = std::move(fields.clients);
    project.color = fields.color;
    project.description = std::move(fields.description);
    project.dueDate = fields.dueDate;
    project.estimatedProductionStart = fields.estimatedProductionStart;
    project.name = std::move(fields.name);
    project.priority = fields.priority;
    project.status = QStringLiteral("Pending");
    project.progressLogLastModifiedAt = DateTime::now();
    return project;
}

// Reads the id alone, so the other fields may be missing or malformed.
QString Project::getIdFromJson(const tk::JsonNode &json)
{
    return JsonReader(json, "Project").required<QString>("id");
}

tk::Json Project::toJson() const
{
    // Only the ids of the client companies are sent, in the order of the list.
    std::vector<QString> clientIds;
    clientIds.reserve(clients.size());
    for (const Company &client : clients)
        clientIds.push_back(client.id);
    return JsonWriter()
        .add("name", name)
        .add("description", description)
        .add("status", status)
        .add("dueDate", dueDate)
        .add("estimatedProductionStart", estimatedProductionStart)
        .add("estimatedSiteFixing", estimatedSiteFixing)
        .add("tasks", tasks)
        .add("assignedManagers", assignedManagers)
        .addReferences("clients", clientIds)
        .add("priority", priority)
        .addReferences("progressLogs", progressLogs)
        .add("color", ColorHexExtension::toHex(color))
        .take();
}

// Two clients "A" and "B" give "A, B"; no clients give an empty text.
QString Project::clientNames() const
{
    QStringList names;
    for (const Company &client : clients)
        names << client.name;
    return names.join(QLatin1String(", "));
}

} // namespace oz
