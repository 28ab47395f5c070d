/*
 * Turns a task status into the label, icon and colour to show, and production times into a short
 * text. The looks sit in a constant table indexed by the status's numeric value. The overload
 * taking a task builds on the plain one and adds the two times, which timeDisplay then reads.
 */
#include "core/models/task_component_helper.h"

#include "core/models/task.h"
#include "core/wire/date_time_format.h"
#include "core/wire/duration_format.h"

#include <array>

namespace oz {
namespace {

struct StatusLook {
    const char *label;
    const char *icon;
    quint32 color;
};

constexpr quint32 kAmber = 0xFFF59E0B;
constexpr quint32 kBlue = 0xFF3B82F6;
constexpr quint32 kViolet = 0xFF8B5CF6;
constexpr quint32 kGreen = 0xFF10B981;

// In the order of TaskStatus.
constexpr std::array<StatusLook, 18> kLooks{{
    {"Pending", "schedule", kAmber},
    {"Designing", "design_services", kBlue},
    {"Awaiting Approval", "mark_email_unread", kViolet},
    {"Client Approved", "verified", kGreen},
    {"Handed to Printing", "hourglass_top", kAmber},
    {"Printing", "print", kBlue},
    {"Printing Complete", "print_disabled", 0xFF22C55E},
    {"Finishing", "auto_fix_high", kBlue},
    {"Production Complete", "inventory_2", kGreen},
    {"Waiting for Delivery", "inventory", kAmber},
    {"Out for Delivery", "local_shipping", kBlue},
    {"Delivered", "move_to_inbox", kGreen},
    {"Waiting for Installation", "pending_actions", kAmber},
    {"Installing", "construction", kBlue},
    {"Completed", "check_circle", kGreen},
    {"Blocked", "block", 0xFFEF4444},
    {"Paused", "pause_circle", 0xFF64748B},
    {"Needs Revision", "edit_note", kAmber},
}};

} // namespace

TaskComponentHelper TaskComponentHelper::get(TaskStatus status)
{
    // The enum value is the row number and is not range-checked: value 5 gives "Printing". A new
    // or moved status needs its row at the same place, and a row left out at the end still
    // compiles, with null texts.
    const StatusLook &look = kLooks[std::size_t(status)];
    return {status, QString::fromLatin1(look.label), QString::fromLatin1(look.icon), RecordColor(look.color), {}, {}};
}

TaskComponentHelper TaskComponentHelper::get(TaskStatus status, const Task &task)
{
    TaskComponentHelper helper = get(status);
    helper.startTime = task.actualProductionStartTime;
    helper.endTime = task.actualProductionEndTime;
    return helper;
}

QString TaskComponentHelper::timeDisplay() const
{
    // Both times are needed for a duration: a start at 09:00 and an end at 11:30 pass on two and a
    // half hours. An end without a start falls through to "Not Started".
    if (startTime && endTime)
        return CustomDurationFormatting::formatTime(*endTime - *startTime);
    if (!startTime)
        return QStringLiteral("Not Started");
    return EventAgo::eventAgo(*startTime);
}

} // namespace oz
