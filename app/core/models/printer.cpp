/*
 * Converts printers between JSON and the class, moves jobs on and off them, and chooses how their
 * state is shown. The label, both colours and the icon all come from one Look picked by lookOf, so
 * they cannot disagree. That choice depends on the current job as well as the status, both of
 * which assignJob and unassignJob change together.
 */
#include "core/models/printer.h"

#include "core/wire/json_reader.h"
#include "core/wire/json_writer.h"

#include <stdexcept>

namespace oz {

namespace {

// One row of what a screen shows for a state. The texts are Latin-1 literals, read with
// fromLatin1, and the colours are opaque, with alpha FF in the top byte.
struct Look {
    const char *label;
    quint32 color;
    quint32 background;
    const char *icon;
};

// Available, busy, then by status. An offline label gets a pale grey ground: grey text on its
// own grey could not be read.
constexpr Look kAvailable{"Available", 0xFF10B981, 0xFFD1FAE5, "check_circle"};
constexpr Look kBusy{"Busy", 0xFF2563EB, 0xFFEFF6FF, "play_circle_filled"};
constexpr Look kMaintenance{"Maintenance", 0xFFF59E0B, 0xFFFEF3C7, "build_circle"};
constexpr Look kOffline{"Offline", 0xFF6B7280, 0xFFF3F4F6, "power_off"};
constexpr Look kError{"Error", 0xFFEF4444, 0xFFFEE2E2, "error_outline"};

// A job outranks the status: a printer in maintenance that still has a job shows as Busy. The
// returned reference is to a namespace constant, so it outlives the printer.
const Look &lookOf(const Printer &printer)
{
    if (!printer.isBusy() && printer.status == PrinterStatus::active)
        return kAvailable;
    if (printer.isBusy())
        return kBusy;
    switch (printer.status) {
    case PrinterStatus::maintenance: return kMaintenance;
    case PrinterStatus::offline: return kOffline;
    // Active never gets here, as it was answered above with or without a job; what remains takes
    // the error look.
    default: return kError;
    }
}

} // namespace

Printer Printer::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "Printer");
    Printer printer;
    printer.id = r.required<QString>("id");
    printer.name = r.required<QString>("name");
    printer.nickname = r.required<QString>("nickname");
    printer.location = r.optional<QString>("location");
    printer.status = r.required<PrinterStatus>("status");
    printer.maxWidth = r.optional<double>("maxWidth");
    printer.printSpeed = r.optional<double>("printSpeed");
    printer.createdAt = r.required<DateTime>("createdAt");
    printer.m_currentJobId = r.optional<int>("currentTaskId");
    printer.workMinutes = r.required<int>("workMinutes");
    // The tasks themselves are not kept. Each entry maps to a dummy 0 because the length of the
    // list is all that is needed.
    printer.completedJobs = int(r.optionalList("tasks", [](const tk::JsonNode &) { return 0; }).size());
    printer.floorX = r.optional<double>("floorX");
    printer.floorY = r.optional<double>("floorY");
    return printer;
}

tk::Json Printer::toJson() const
{
    return JsonWriter()
        .add("id", id)
        .add("name", name)
        .add("nickname", nickname)
        .add("location", location)
        .add("status", status)
        .add("maxWidth", maxWidth)
        .add("printSpeed", printSpeed)
        .add("createdAt", createdAt)
        .add("floorX", floorX)
        .add("floorY", floorY)
        .take();
}

void Printer::assignJob(int taskId)
{
    // Tested before anything is written. Moving a printer to another job takes unassignJob first,
    // even when the task id is the same.
    if (m_currentJobId)
        throw std::runtime_error("Printer is already assigned to a job.");
    m_currentJobId = taskId;
    status = PrinterStatus::active;
}

void Printer::unassignJob()
{
    m_currentJobId.reset();
    // Set whatever the status was, and also when there was no job; a caller who wants the printer
    // offline or in maintenance has to set that afterwards.
    status = PrinterStatus::active;
}

void Printer::setFloorPosition(double x, double y)
{
    floorX = x;
    floorY = y;
}

QString Printer::statusName() const
{
    // Taken from the status alone, so unlike statusLabel it does not change when an active printer
    // gets a job.
    return capitalizedName(status);
}

QString Printer::statusLabel() const
{
    return QString::fromLatin1(lookOf(*this).label);
}

RecordColor Printer::statusColor() const
{
    return RecordColor(lookOf(*this).color);
}

RecordColor Printer::statusBackgroundColor() const
{
    return RecordColor(lookOf(*this).background);
}

QString Printer::statusIcon() const
{
    return QString::fromLatin1(lookOf(*this).icon);
}

} // namespace oz
