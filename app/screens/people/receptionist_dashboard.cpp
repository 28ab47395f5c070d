/*
 * Runs the attendance page as one loop: the provider's list lands in m_statuses, and render()
 * derives the header, tabs, department picker, body and open details panel from it and m_filter.
 * Search, tabs, picker and bands change just the page's own state and then render again. A
 * check-in or check-out goes to the attendance notifier, and its effect comes back through the
 * combined providers rather than being written here. Polling starts in loadList(), not in the
 * constructor, and the destructor stops it.
 */
#include "screens/people/receptionist_dashboard.h"

#include "components/form_kit/error_view.h"
#include "components/toast/app_toast.h"
#include "notifiers/attendance_failure_text.h"
#include "screens/people/attendance_desk_rules.h"
#include "screens/people/attendance_details_panel.h"
#include "screens/people/attendance_header.h"
#include "screens/people/attendance_table.h"
#include "screens/people/directory_empty_state.h"
#include "screens/people/directory_frame.h"
#include "screens/people/loading_table.h"
#include "screens/people/people_tokens.h"
#include "states/attendance_keys.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

#include <QComboBox>
#include <QDebug>

#include <algorithm>

namespace oz::people {
namespace {

// These keys are what the choose callback stores in m_filter.status, and "all" is also the value
// clearFilters() sets, so a key renamed here must change there and in the filter's default too.
std::vector<DirectoryChipEntry> attendanceTabs(const AttendanceCounts &counts)
{
    return {{.key = QStringLiteral("all"), .label = QStringLiteral("All"), .count = counts.all},
            {.key = QStringLiteral("checked_in"), .label = QStringLiteral("Checked in"), .count = counts.checkedIn},
            {.key = QStringLiteral("checked_out"), .label = QStringLiteral("Checked out"), .count = counts.checkedOut},
            {.key = QStringLiteral("has_alerts"), .label = QStringLiteral("Alerts"), .count = counts.alerts}};
}

// The same rows as the people tables' loading state: a disc, bars of 120, 150 and 180, then two
// bars at the right.
LoadingRowsShape attendanceLoadingRows()
{
    return {.squareMark = false, .nameBarWidths = {120, 150, 180}, .rightBarA = 72, .rightBarB = 96, .rightBarsApart = 56};
}

} // namespace

// The two callbacks touch m_filter, which is not constructed until the base constructor has
// returned, so the base may store them but must not call them while it is being built.
ReceptionistDashboard::ReceptionistDashboard(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : DirectoryPage(QStringLiteral("Search name, email or ID\u2026"),
                    {.search =
                         [this](const QString &text) {
                             // Trimmed, so a search of nothing but spaces filters like an empty
                             // one.
                             m_filter.search = text.trimmed();
                             render();
                         },
                     .choose =
                         [this](const QString &key) {
                             m_filter.status = key;
                             renderSoon(); // the tapped tab goes with the render
                         }},
                    std::move(theme), parent)
    , m_ref(std::move(ref))
    , m_attendance(m_ref.notifier(attendanceNotifierProvider))
    , m_header(new AttendanceHeader(m_theme))
    , m_departments(new QComboBox)
{
    setObjectName(QStringLiteral("receptionistDashboard"));
    frame()->setHeader(m_header);
    m_departments->setObjectName(QStringLiteral("attendanceDepartments"));
    m_departments->setFixedHeight(32);
    m_departments->setMinimumWidth(170);
    toolbar()->setTrailing(m_departments);
    // activated comes from a user's choice and not from setCurrentIndex, so the index that
    // renderDepartments() sets does not come back here as a new choice.
    connect(m_departments, &QComboBox::activated, this, [this](int index) { setDepartment(m_departments->itemData(index).toString()); });
    // The list, and the pending keys of the loads and of each check-in or check-out.
    m_ref.combine(allEmployeeStatusProvider, attendanceNotifierProvider, this, [this](const EmployeeStatuses &all, const AttendanceState &) {
        // Kept as a member because searching, filtering and collapsing render again without a new
        // list arriving.
        m_statuses = all;
        render();
    });
}

ReceptionistDashboard::~ReceptionistDashboard()
{
    // The panel's callbacks hold this page, so it is asked to close while the page's members still
    // exist.
    closeEmployeeDetails();
    m_attendance.stopStatusPolling();
}

void ReceptionistDashboard::loadList()
{
    m_attendance.startStatusPolling();
}

// Takes an item's data rather than its text: "all", or a key made by attendanceDeptKey. The picker
// itself is brought in line by the render that follows.
void ReceptionistDashboard::setDepartment(const QString &key)
{
    m_filter.department = key;
    renderSoon();
}

void ReceptionistDashboard::toggleDept(const QString &name)
{
    // erase returns how many entries it removed. For an open band that is 0, so the name is
    // inserted and the band collapses; the next toggle removes 1 and the insert is skipped.
    if (!m_collapsed.erase(name))
        m_collapsed.insert(name);
    render();
}

// Safe to call at any time, as it reads just the stored list, the filter and the notifier's state.
// The counts and department names come from the whole list, so the tab numbers and the picker's
// entries do not shift while someone types a search; the body alone gets the filtered list.
void ReceptionistDashboard::render()
{
    const EmployeeStatuses &all = m_statuses;
    const EmployeeStatuses filtered = filteredStatusesOf(m_statuses, m_filter);
    // Stands in while the list is missing, loading or failed, so the counts and department names
    // are then worked out from no rows.
    static const std::vector<EmployeeStatusInfo> kNone;
    const std::vector<EmployeeStatusInfo> &statuses = all.value() && !all.isLoading() && !all.hasError() ? *all.value() : kNone;
    const AttendanceCounts counts = attendanceCounts(statuses);
    m_header->render(counts.checkedIn, counts.all, m_attendance.state().isPending(AttendanceKeys::statuses));
    toolbar()->render(attendanceTabs(counts), m_filter.status.value_or(QString()), narrow());
    renderDepartments(statuses);
    renderBody(all, filtered);
    renderDetails();
}

void ReceptionistDashboard::showEmployeeDetails(const QString &employeeId)
{
    tk::Navigator *navigator = tk::Navigator::of(this);
    // A request made while a panel is still open is ignored; it does not switch that panel to the
    // other employee.
    if (!navigator || m_details)
        return;
    // The panel is given just the id. Its record is looked up afresh by renderDetails() on each
    // render, which is how it follows a poll or a check-in.
    m_details = new AttendanceDetailsPanel(employeeId,
                                           {.checkInOut = [this](const EmployeeStatusInfo &status) { tk::launch(this, checkInOut(status)); },
                                            .close = [this] { closeEmployeeDetails(); }},
                                           m_theme);
    // Filled before it is shown, so the dialog does not open without its record.
    renderDetails();
    (void)navigator->showDialog(m_details, {.name = QStringLiteral("attendanceDetails"), .barrier = {.color = QColor(0, 0, 0, 51)}});
}

void ReceptionistDashboard::closeEmployeeDetails()
{
    // m_details is not reset in this method: the QPointer turns null by itself once the panel is
    // destroyed, and until then showEmployeeDetails() opens no second one.
    if (!m_details)
        return;
    if (tk::Navigator *navigator = tk::Navigator::of(m_details))
        navigator->popIfTop(m_details);
}

void ReceptionistDashboard::renderDetails()
{
    if (!m_details)
        return;
    const QString &id = m_details->employeeId();
    // Searched in the notifier's own list, not the filtered one, so a search or tab that hides the
    // row leaves the open panel filled. An id that is no longer listed gives the panel nullopt.
    const std::vector<EmployeeStatusInfo> &statuses = m_attendance.state().employeeStatuses;
    const auto found = std::ranges::find(statuses, id, &EmployeeStatusInfo::id);
    m_details->render(found == statuses.end() ? std::nullopt : std::optional(*found),
                      m_attendance.state().isPending(AttendanceKeys::checkInOut(id)));
}

// Refills the picker when the names change, then sets its entry and colours from the filter. While
// a list is loading or failed the names are empty and one entry is left, but the filter's key
// survives, so the department is picked again once its name returns.
void ReceptionistDashboard::renderDepartments(const std::vector<EmployeeStatusInfo> &all)
{
    const QStringList names = attendanceDepartments(all);
    QStringList shown;
    // Starts at 1 because entry 0 is "All departments", which is not among the names.
    for (int at = 1; at < m_departments->count(); ++at)
        shown << m_departments->itemText(at);
    // A poll that brings the same names leaves the items alone, even with the list dropped open.
    // The count check covers the first render: with no names yet both lists are empty and equal,
    // and the "All departments" entry would otherwise not be added.
    if (m_departments->count() == 0 || shown != names) {
        // Clearing and refilling moves the current index; blocked, so those steps in between are
        // not announced as changes.
        const QSignalBlocker quiet(m_departments);
        m_departments->clear();
        m_departments->addItem(QStringLiteral("All departments"), QStringLiteral("all"));
        for (const QString &name : names)
            m_departments->addItem(name, attendanceDeptKey(name));
    }
    // A key no listed name has shows as "All departments"; the filter keeps it.
    const int chosen = m_departments->findData(m_filter.department.value_or(QString()));
    const QSignalBlocker quiet(m_departments);
    // findData gives -1 for a key that is not listed, and max turns that into entry 0.
    m_departments->setCurrentIndex(std::max(chosen, 0));
    const T t(m_theme);
    // Follows the filter and not the entry shown, so a key without a listed name still tints the
    // picker while it reads "All departments".
    const bool tinted = m_filter.department != QStringLiteral("all");
    // HexArgb is needed for the border because a plain QColor name leaves out the alpha, which
    // would make the 0.3 tint solid.
    m_departments->setStyleSheet(QStringLiteral("QComboBox { background: %1; color: %2; border: 1px solid %3; border-radius: 8px; padding: 0 10px; }"
                                                    " QComboBox::drop-down { border: none; width: 20px; }")
                                     .arg(tinted ? t.blue50().name() : t.white().name(), tinted ? t.blue().name() : t.ink3().name(),
                                          tinted ? faded(t.blue(), 0.3).name(QColor::HexArgb) : t.slate200().name()));
}

void ReceptionistDashboard::renderBody(const EmployeeStatuses &all, const EmployeeStatuses &filtered)
{
    // Taken from the unfiltered list: it tells an empty team from a filter that matches nobody,
    // which decides between the two texts of the empty state.
    const bool hasRecords = all.value() && !all.value()->empty();
    const std::vector<EmployeeStatusInfo> visible = filtered.value() ? *filtered.value() : std::vector<EmployeeStatusInfo>();
    DirectoryBodyChoice choice;
    // The order matters: a failed or loading list may have no value, and testing for emptiness
    // first would show it as a team without employees.
    if (filtered.hasError())
        choice = {.kind = DirectoryBodyKind::error, .error = filtered.errorMessage()};
    else if (filtered.isLoading() || !filtered.value())
        choice = {.kind = DirectoryBodyKind::loading};
    else if (visible.empty())
        choice = {.kind = DirectoryBodyKind::empty, .filtered = hasRecords};
    else
        choice = {.kind = DirectoryBodyKind::table};
    DirectoryFrame *directory = frame();
    // A new widget is built just when takeBody() asks for one; otherwise the present body stays
    // and a table is updated in place below.
    if (takeBody(choice)) {
        switch (choice.kind) {
        case DirectoryBodyKind::loading:
            directory->setBody(new LoadingTable(attendanceLoadingRows(), m_theme));
            break;
        case DirectoryBodyKind::error:
            // The retry starts the polling again, the same call as loadList() makes.
            directory->setBody(new ErrorView(QStringLiteral("Failed to load attendance\n") + choice.error,
                                             [this] { m_attendance.startStatusPolling(); }));
            break;
        case DirectoryBodyKind::empty:
            directory->setBody(new DirectoryEmptyState(choice.filtered,
                                                       {.icon = AppIcon::People,
                                                        .emptyTitle = QStringLiteral("No employees yet"),
                                                        .emptyLine = QStringLiteral("Employees added to the team will appear here"),
                                                        .filteredTitle = QStringLiteral("No matching employees"),
                                                        .filteredLine = QStringLiteral("Try a different search or filter"),
                                                        .actionLabel = QString()},
                                                       [this] { clearFilters(); }, {}, m_theme));
            break;
        // The choice above does not produce a grid; the label shares the table's branch so that
        // the switch covers it.
        case DirectoryBodyKind::table:
        case DirectoryBodyKind::grid:
            directory->setBody(new AttendanceTable({.toggleDept = [this](const QString &name) { toggleDept(name); },
                                                    .checkInOut = [this](const EmployeeStatusInfo &status) { tk::launch(this, checkInOut(status)); },
                                                    .open = [this](const EmployeeStatusInfo &status) { showEmployeeDetails(status.id); }},
                                                   m_theme));
            break;
        }
    }
    // Reached both by a table built just now, which has no rows yet, and by one kept from an
    // earlier render. The other bodies fail the cast and are skipped.
    if (auto *table = qobject_cast<AttendanceTable *>(directory->body())) {
        std::set<QString> pending;
        for (const EmployeeStatusInfo &status : visible)
            if (m_attendance.state().isPending(AttendanceKeys::checkInOut(status.id)))
                pending.insert(status.id);
        table->render(attendanceItems(visible, m_collapsed), std::move(pending), m_collapsed);
    }
}

void ReceptionistDashboard::clearFilters()
{
    // Both are set before the search is cleared, so the render which that triggers already sees
    // them. The search text itself is reset through the toolbar's callback.
    m_filter.status = QStringLiteral("all");
    m_filter.department = QStringLiteral("all");
    toolbar()->clearSearch(); // renders with the empty search
    render();
}

// Takes the record by value, since the caller's reference may be gone by the time the suspended
// coroutine resumes and reads the name or id.
QCoro::Task<> ReceptionistDashboard::checkInOut(EmployeeStatusInfo status)
{
    // Decided once, before the wait, so the toast names the action that was asked for even if a
    // poll has changed the list meanwhile.
    const bool leaving = status.isCheckedIn;
    try {
        if (leaving)
            (void)co_await tk::guarded(this, m_attendance.checkOut(status.id));
        else
            (void)co_await tk::guarded(this, m_attendance.checkIn(status.id));
    } catch (const std::exception &failure) {
        // The raw error text goes to the log, while the toast shows the wording from
        // attendanceFailureText.
        qDebug().noquote() << QStringLiteral("Check-in/out failed for %1: %2").arg(status.id, QString::fromUtf8(failure.what()));
        AppToast::show(leaving ? QStringLiteral("Check-out failed") : QStringLiteral("Check-in failed"), ToastTone::error,
                       {.subtitle = attendanceFailureText(failure)});
        co_return;
    }
    AppToast::show(leaving ? QStringLiteral("Checked out") : QStringLiteral("Checked in"), leaving ? ToastTone::info : ToastTone::success,
                   {.subtitle = status.name});
}

} // namespace oz::people
