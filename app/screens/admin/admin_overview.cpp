/*
 * Builds the whole overview as a fresh widget tree in one pass. The entry function at the end
 * makes the page and its column, adds the strip of key figures, then runs the section functions
 * from an array in page order. Each one appends its own head and cards to the shared column, so
 * the order of calls is the order on screen. The sections read the same values and links and keep
 * no state between builds; newer data shows only when the tree is built again.
 */
#include "screens/admin/admin_overview.h"

#include "core/models/task.h"
#include "core/models/task_component_helper.h"
#include "extensions/string_extension.h"
#include "screens/admin/admin_dashboard_parts.h"
#include "screens/admin/admin_project_card.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <array>
#include <map>

namespace oz {

namespace {

// The order here is the order of the bar's segments and of the legend. A status left out would
// still count towards the total of tasks but get neither a segment nor a legend entry, so extend
// the list and its size together with the enum.
constexpr std::array<TaskStatus, 18> kAdminAllStatuses{
    TaskStatus::pending,        TaskStatus::designing,     TaskStatus::waitingApproval,     TaskStatus::clientApproved,
    TaskStatus::waitingPrinting, TaskStatus::printing,     TaskStatus::printingCompleted,  TaskStatus::finishing,
    TaskStatus::productionCompleted, TaskStatus::waitingDelivery, TaskStatus::delivery,    TaskStatus::delivered,
    TaskStatus::waitingInstallation, TaskStatus::installing, TaskStatus::completed,        TaskStatus::blocked,
    TaskStatus::paused,         TaskStatus::revision};

// A head row over a card: returns the card's column.
QVBoxLayout *adminOverviewSection(QVBoxLayout *page, QWidget *head, const ScreenTheme &theme)
{
    page->addWidget(head);
    page->addSpacing(10);
    // The card builder hands back two things: the card itself, which goes on the page, and through
    // this pointer the column inside it, which the caller fills.
    QVBoxLayout *column = nullptr;
    page->addWidget(adminSectionCard(theme, &column));
    return column;
}

// One tile of the strip. The accent and tint are written without an alpha byte, which the card
// adds.
struct AdminKpi {
    QString label;
    QString value;
    QString trend;
    AppIcon icon;
    QRgb accent;
    QRgb tint;
    // Three states: unset gives a grey trend without an arrow, true a green one with a rising
    // arrow, false a red one with a falling arrow.
    std::optional<bool> up;
};

QWidget *adminKpiCard(const AdminKpi &kpi, const ScreenTheme &theme)
{
    QVBoxLayout *column = nullptr;
    QWidget *card = adminSectionCard(theme, &column);
    card->setObjectName(QStringLiteral("adminKpiCard"));
    // The selector by object name keeps the border and the radius on the card; a bare rule would
    // give them to the labels inside as well.
    card->setStyleSheet(QStringLiteral("#adminKpiCard { background: %1; border: 1px solid %2; border-radius: 14px; }")
                            .arg(theme(0xFFFFFFFF).name(), theme(0xFFE2E8F0).name()));
    card->setFixedSize(150, 150);
    column->setSpacing(4);
    // The OR sets full opacity, so 0x2563EB becomes 0xFF2563EB.
    column->addWidget(adminIconTile(kpi.icon, 0xFF000000 | kpi.accent, 0xFF000000 | kpi.tint, 18, theme), 0, Qt::AlignLeft);
    QLabel *value = adminLabel(kpi.value, 26, 800, theme(0xFF0F172A));
    value->setObjectName(QStringLiteral("adminKpiValue"));
    column->addWidget(value);
    column->addWidget(adminLabel(kpi.label, 11, 400, theme(0xFF64748B)));
    const QRgb trendColour = !kpi.up ? 0xFF94A3B8 : (*kpi.up ? 0xFF10B981 : 0xFFEF4444);
    const QString arrow = !kpi.up ? QString() : (*kpi.up ? QStringLiteral("↗ ") : QStringLiteral("↘ "));
    QLabel *trend = adminLabel(QString(), 11, 600, theme(trendColour));
    trend->setObjectName(QStringLiteral("adminKpiTrend"));
    // The label is created empty because its own font metrics do the measuring. The text, arrow
    // included, is cut to 118 pixels to stay inside the fixed card, and the tooltip keeps the full
    // wording.
    trend->setText(trend->fontMetrics().elidedText(arrow + kpi.trend, Qt::ElideRight, 118));
    trend->setToolTip(kpi.trend);
    column->addWidget(trend);
    return card;
}

void adminKpiStrip(QVBoxLayout *page, const AdminOverviewValues &values, const ScreenTheme &theme)
{
    // All the figures come from one call over the lists and the given day, so the tiles agree with
    // each other within a build.
    const AdminKeyFigures figures = adminKeyFigures(values.lists, values.today);
    page->addWidget(adminSectionHead(QStringLiteral("Overview"), {}, {}, theme));
    page->addSpacing(10);
    // The last value of each entry fixes the arrow for that tile; it is not worked out from the
    // figures. With two open jobs due today the third tile reads "↘ 2 still open", and with none
    // it keeps the same arrow.
    const std::array<AdminKpi, 4> kpis{{
        {QStringLiteral("Active Jobs"), QString::number(figures.activeJobs), QString::number(figures.overdue) + QStringLiteral(" overdue"),
         AppIcon::Kanban, 0x2563EB, 0xEFF6FF, true},
        {QStringLiteral("Printers Online"), QString::number(figures.printersOnline) + QLatin1Char('/') + QString::number(figures.printers),
         printersOnlineTrend(figures), AppIcon::Printer, 0x10B981, 0xECFDF5, std::nullopt},
        {QStringLiteral("Due Today"), QString::number(figures.dueToday), QString::number(figures.dueTodayOpen) + QStringLiteral(" still open"),
         AppIcon::Calendar, 0xF59E0B, 0xFEF3C7, false},
        {QStringLiteral("On Shift"), QString::number(figures.onShift), QStringLiteral("Active now"), AppIcon::People, 0x8B5CF6,
         0xF3E8FF, std::nullopt},
    }};
    auto *strip = new QWidget;
    strip->setObjectName(QStringLiteral("adminKpiStrip"));
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    for (const AdminKpi &kpi : kpis)
        row->addWidget(adminKpiCard(kpi, theme));
    // Takes up the spare width, so the cards stay together at the left on a wide page.
    row->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The strip grows with the viewport but cannot shrink below its fixed cards: four of 150 and
    // three gaps of 12 make 636 pixels, and a narrower page scrolls sideways.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Must match the height of the cards, since vertical scrolling is off and a taller card would
    // be cut.
    scroll->setFixedHeight(150);
    scroll->setWidget(strip);
    // Without a selector this rule reaches the children too, so the page shows through the strip.
    // The cards stay filled because a widget's own style sheet wins over its parent's.
    scroll->setStyleSheet(QStringLiteral("background: transparent;"));
    page->addWidget(scroll);
}

void adminProductionHealth(QVBoxLayout *page, const AdminOverviewValues &values, const AdminOverviewLinks &links, const ScreenTheme &theme)
{
    // Counted once for the completed figure, the bar and the legend. Reading a status no task has
    // through the index operator inserts a zero, so the map cannot be const here.
    std::map<TaskStatus, int> counts;
    for (const TaskRow &task : values.lists.tasks)
        ++counts[task->status()];
    QVBoxLayout *card = adminOverviewSection(page, adminSectionHead(QStringLiteral("Production Health"), QStringLiteral("View Tasks"), links.viewTasks, theme), theme);
    auto *line = new QHBoxLayout;
    line->addWidget(adminLabel(QString::number(values.lists.tasks.size()) + QStringLiteral(" total tasks"), 13, 500, theme(0xFF64748B)));
    line->addStretch();
    line->addWidget(adminLabel(QString::number(counts[TaskStatus::completed]) + QStringLiteral(" completed"), 13, 600, theme(0xFF10B981)));
    card->addLayout(line);
    std::vector<std::pair<int, QColor>> segments;
    auto *legend = new QWidget;
    legend->setObjectName(QStringLiteral("adminHealthLegend"));
    auto *grid = new QGridLayout(legend);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(8);
    int index = 0;
    // One pass fills the bar and the legend, which keeps their colours and order in step. Statuses
    // with no tasks are listed as well, with "(0)".
    for (TaskStatus status : kAdminAllStatuses) {
        segments.emplace_back(counts[status], theme(adminStatusColour(status).rgba()));
        QLabel *entry = adminLabel(QStringLiteral("<span style=\"color:%1\">●</span> ").arg(theme(adminStatusColour(status).rgba()).name())
                                       + adminStatusLabel(status) + QStringLiteral(" (") + QString::number(counts[status]) + QLatin1Char(')'),
                                   12, 500, theme(0xFF475569));
        entry->setObjectName(QStringLiteral("adminLegendEntry"));
        // Six entries to a row: the eighth status has index 7 and lands in row 1, column 1, and
        // the 18 fill three rows.
        grid->addWidget(entry, index / 6, index % 6);
        ++index;
    }
    card->addWidget(new AdminSegmentBar(std::move(segments), 10, theme));
    card->addWidget(legend);
}

void adminProjects(QVBoxLayout *page, const AdminOverviewValues &values, const AdminOverviewLinks &links, const ScreenTheme &theme)
{
    auto *head = new QWidget;
    auto *row = new QHBoxLayout(head);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(adminLabel(QStringLiteral("Projects"), 16, 700, theme(0xFF0F172A)));
    row->addStretch();
    auto *button = new QPushButton(QStringLiteral("+  New Project"));
    button->setObjectName(QStringLiteral("adminNewProject"));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { color: white; background: %1; border: none; border-radius: 10px; padding: 7px 14px; font-weight: 600; }")
                              .arg(theme(0xFF2563EB).name()));
    // The callback is copied into the handler because the links are only borrowed for the build,
    // while a click comes later. It is called without a test, so newProject must be set: an empty
    // std::function throws. The button as context ends the connection with it.
    QObject::connect(button, &QPushButton::clicked, button, [open = links.newProject] { open(); });
    row->addWidget(button);
    page->addWidget(head);
    page->addSpacing(10);
    // The head is already on the page at this point, so the button for a new project stays
    // available when the list is empty.
    if (values.lists.projects.empty()) {
        QVBoxLayout *card = nullptr;
        page->addWidget(adminSectionCard(theme, &card));
        card->addWidget(adminEmptyInline(AppIcon::FolderOpen, QStringLiteral("No projects yet"),
                                         QStringLiteral("Tap \"New Project\" to create your first one"), theme));
        return;
    }
    for (size_t i = 0; i < values.lists.projects.size(); ++i) {
        if (i > 0)
            page->addSpacing(12);
        // Every card is given the full task list and picks out its own project's tasks, so the
        // work grows with projects times tasks.
        page->addWidget(new AdminProjectCard(*values.lists.projects[i], values.lists.tasks, links.openProject, theme));
    }
}

void adminPrinterFleet(QVBoxLayout *page, const AdminOverviewValues &values, const AdminOverviewLinks &links, const ScreenTheme &theme)
{
    QVBoxLayout *card = adminOverviewSection(page, adminSectionHead(QStringLiteral("Printer Fleet"), QStringLiteral("View All"), links.viewAllPrinters, theme), theme);
    const AdminFleetCounts counts = adminFleetCounts(values.lists.printers);
    auto *stats = new QHBoxLayout;
    const std::array<std::tuple<QString, int, QRgb, QRgb>, 4> rows{{{QStringLiteral("Available"), counts.available, 0xFF10B981, 0xFFECFDF5},
                                                                     {QStringLiteral("Busy"), counts.busy, 0xFF2563EB, 0xFFEFF6FF},
                                                                     {QStringLiteral("Maint."), counts.maintenance, 0xFFF59E0B, 0xFFFEF3C7},
                                                                     {QStringLiteral("Blocked"), counts.blocked, 0xFFEF4444, 0xFFFEE2E2}}};
    // The thin rule goes before each figure but the first, and the equal stretch gives the four
    // figures the same share of the width.
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto &[label, count, accent, tint] = rows[i];
        if (i > 0) {
            auto *rule = new QFrame;
            rule->setFixedSize(1, 44);
            rule->setStyleSheet(QStringLiteral("background: %1;").arg(theme(0xFFE2E8F0).name()));
            stats->addWidget(rule);
        }
        auto *stat = new QVBoxLayout;
        QLabel *figure = adminPill(QString::number(count), theme(accent), theme(tint), 15);
        figure->setObjectName(QStringLiteral("adminFleetStat_") + label);
        stat->addWidget(figure, 0, Qt::AlignHCenter);
        stat->addWidget(adminLabel(label, 11, 400, theme(0xFF64748B)), 0, Qt::AlignHCenter);
        stats->addLayout(stat, 1);
    }
    card->addLayout(stats);
    // Without printers the card still shows its four counts but ends there, with no divider over
    // an empty list.
    if (values.lists.printers.empty())
        return;
    card->addWidget(adminDivider(theme));
    // Only the first four printers in list order get a row, while the counts above cover the whole
    // list. The explicit size_t is needed because std::min takes two arguments of one type and the
    // literal is an int.
    for (size_t i = 0; i < std::min<size_t>(4, values.lists.printers.size()); ++i) {
        const Printer &printer = values.lists.printers[i];
        auto *row = new QWidget;
        row->setObjectName(QStringLiteral("adminPrinterRow"));
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 2, 0, 2);
        line->addWidget(adminLabel(QStringLiteral("●"), 10, 400, theme(adminPrinterColour(printer).rgba())));
        line->addWidget(adminLabel(printer.name, 14, 600, theme(0xFF0F172A)), 1);
        QLabel *pill = adminPill(printer.statusName(), theme(adminPrinterColour(printer).rgba()), adminPrinterBackground(printer));
        pill->setObjectName(QStringLiteral("adminPrinterPill"));
        line->addWidget(pill);
        card->addWidget(row);
    }
}

void adminTodaysSchedule(QVBoxLayout *page, const AdminOverviewValues &values, const AdminOverviewLinks &links, const ScreenTheme &theme)
{
    page->addWidget(adminSectionHead(QStringLiteral("Today's Schedule"), QStringLiteral("Full Schedule"), links.fullSchedule, theme));
    page->addSpacing(10);
    // An empty day gets one card with a hint and skips the grouping below.
    if (values.todaysSchedule.empty()) {
        QVBoxLayout *card = nullptr;
        page->addWidget(adminSectionCard(theme, &card));
        card->addWidget(adminEmptyInline(AppIcon::Checklist, QStringLiteral("No jobs scheduled today"),
                                         QStringLiteral("Use \"Schedule Print\" to add jobs"), theme));
        return;
    }
    // A std::map is walked in key order, so the groups appear in the order in which the enum
    // declares them. Within a group the tasks keep the order they came in; nothing sorts them
    // here.
    std::map<ScheduleGroup, std::vector<TaskRow>> groups;
    for (const TaskRow &task : values.todaysSchedule)
        if (task->actualProductionStartTime)
            groups[scheduleGroupOfHour(task->actualProductionStartTime->toLocal().fields().hour)].push_back(task);
    // Every schedule group needs an entry, because the lookup below uses at(), which throws for a
    // missing key.
    static const std::map<ScheduleGroup, QString> marks{
        {ScheduleGroup::morning, QStringLiteral("🌅")}, {ScheduleGroup::afternoon, QStringLiteral("☀️")}, {ScheduleGroup::evening, QStringLiteral("🌙")}};
    for (const auto &[group, tasks] : groups) {
        QLabel *title = adminLabel(marks.at(group) + QStringLiteral("  ") + scheduleGroupName(group).toUpper(), 11, 700, theme(0xFF64748B));
        title->setObjectName(QStringLiteral("adminScheduleGroup"));
        page->addWidget(title);
        page->addSpacing(6);
        QVBoxLayout *card = nullptr;
        page->addWidget(adminSectionCard(theme, &card));
        for (size_t i = 0; i < tasks.size(); ++i) {
            if (i > 0)
                card->addWidget(adminDivider(theme));
            const Task &task = *tasks[i];
            const TaskComponentHelper record = task.componentHelper();
            auto *line = new QHBoxLayout;
            line->addWidget(adminLabel(task.actualProductionStartTime->toLocal().toQDateTime().toString(QStringLiteral("HH:mm")), 13, 700,
                                       theme(0xFF0F172A)));
            auto *middle = new QVBoxLayout;
            middle->addWidget(adminLabel(task.name, 14, 600, theme(0xFF0F172A)));
            // The printer is looked up from the task's id in the printer list, so the line depends
            // on both lists being loaded.
            QLabel *printer = adminLabel(taskPrinterName(task.id(), values.lists.printers) + QStringLiteral("  ·  ")
                                             + record.timeDisplay(),
                                         12, 400, theme(0xFF64748B));
            printer->setObjectName(QStringLiteral("adminSchedulePrinter"));
            middle->addWidget(printer);
            line->addLayout(middle, 1);
            QColor chip = QColor::fromRgba(record.color.rgba());
            QColor chipBackground = chip;
            chipBackground.setAlphaF(0.14F);
            line->addWidget(adminPill(record.label, theme(chip.rgba()), chipBackground, 10));
            card->addLayout(line);
        }
        page->addSpacing(12);
    }
}

void adminTeamWorkload(QVBoxLayout *page, const AdminOverviewValues &values, const AdminOverviewLinks &links, const ScreenTheme &theme)
{
    // The head with its link is built before the test for members, so invites can be managed from
    // an empty team too.
    QVBoxLayout *card = adminOverviewSection(page, adminSectionHead(QStringLiteral("Team Workload"), QStringLiteral("Manage Invites"), links.manageInvites, theme), theme);
    if (values.lists.members.empty()) {
        card->addWidget(adminEmptyInline(AppIcon::People, QStringLiteral("No team members added"), {}, theme));
        return;
    }
    for (size_t i = 0; i < values.lists.members.size(); ++i) {
        if (i > 0)
            card->addWidget(adminDivider(theme));
        const Member &member = values.lists.members[i];
        auto *line = new QHBoxLayout;
        // The colour follows from the member's name, so a member keeps it from one rebuild to the
        // next. The disc behind the initials is the same colour at 14 percent opacity.
        const QColor colour = theme(memberAvatarColour(member.name).rgba());
        QColor fill = colour;
        fill.setAlphaF(0.14F);
        QLabel *avatar = adminLabel(memberInitials(member.name), 13, 700, colour);
        avatar->setObjectName(QStringLiteral("adminAvatar"));
        avatar->setAlignment(Qt::AlignCenter);
        avatar->setFixedSize(36, 36);
        // Setting a style sheet replaces the old one, so the label's own rules are put in front.
        // HexArgb keeps the alpha, which the plain name() would drop, leaving an opaque disc. A
        // radius of 18 on a 36 pixel square makes the circle.
        avatar->setStyleSheet(avatar->styleSheet() + QStringLiteral("background: %1; border-radius: 18px;").arg(fill.name(QColor::HexArgb)));
        line->addWidget(avatar);
        auto *middle = new QVBoxLayout;
        middle->addWidget(adminLabel(member.name, 14, 600, theme(0xFF0F172A)));
        // This count comes from the member's own list of task ids, not from the loaded tasks, so
        // the two can differ for a while.
        middle->addWidget(adminLabel(QString::number(member.activeTaskIds.size()) + QStringLiteral(" active tasks"), 12, 400, theme(0xFF64748B)));
        line->addLayout(middle, 1);
        // A member without a role gets no pill rather than an empty one.
        if (!member.role.isEmpty()) {
            QLabel *role = adminPill(capitalize(member.role), theme(0xFF2563EB), theme(0xFFEFF6FF), 11);
            role->setObjectName(QStringLiteral("adminRolePill"));
            line->addWidget(role);
        }
        card->addLayout(line);
    }
}

} // namespace

// The widget comes back without a parent, so the caller must place or delete it. The values hold a
// reference to today's schedule, which has to live until this returns.
QWidget *buildAdminOverview(const AdminOverviewValues &values, const AdminOverviewLinks &links, const ScreenTheme &theme)
{
    auto *overview = new QWidget;
    overview->setObjectName(QStringLiteral("adminOverview"));
    auto *page = new QVBoxLayout(overview);
    page->setContentsMargins(20, 20, 20, 0);
    // With no automatic spacing, the gaps on the page are just those the sections add by hand.
    page->setSpacing(0);
    adminKpiStrip(page, values, theme);
    // A new section needs this exact signature and a place in the array, which also decides where
    // it appears. The strip takes no links, so it is called on its own above.
    const std::array<void (*)(QVBoxLayout *, const AdminOverviewValues &, const AdminOverviewLinks &, const ScreenTheme &), 5> sections{
        adminProductionHealth, adminProjects, adminPrinterFleet, adminTodaysSchedule, adminTeamWorkload};
    for (auto *section : sections) {
        page->addSpacing(28);
        section(page, values, links, theme);
    }
    return overview;
}

} // namespace oz
