// The task page's three tabs, rebuilt from what the holders published: Overview (description,
// key dates, progress logs), Production (the schedule card, printer, settings, the actual
// timeline and the deprecation warning) and Activity.
#include "screens/task_page/task_screen.h"

#include "components/hairline.h"
#include "components/plain_label.h"
#include "core/theme/theme_tokens.h"
#include "core/wire/date_time_format.h"
#include "screens/task_panel/panel_callout.h"
#include "screens/task_page/task_page_icons.h"
#include "screens/task_page/task_page_parts.h"
#include "screens/task_page/task_page_rules.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace oz {
namespace {

// Value colours of the Started and Finished rows in the actual timeline. A QRgb literal reads as
// alpha, red, green, blue, so the leading FF makes both fully opaque.
constexpr QRgb kTaskTimelineStart = 0xFF2563EB;
constexpr QRgb kTaskTimelineEnd = 0xFF10B981;

// Empties a column before it is refilled. Taking item 0 moves the rest down one place, so the loop
// runs until takeAt returns null, and a nested layout is emptied first by the same function.
// Widgets are deleted at once rather than later, so no pointer to a widget in a tab may be kept
// across a redraw.
void clearTaskColumn(QLayout *column)
{
    while (QLayoutItem *item = column->takeAt(0)) {
        if (QLayout *inner = item->layout())
            clearTaskColumn(inner);
        // Null for a spacer or a nested layout, where this delete does nothing. The item goes
        // separately because deleting a widget's layout item leaves the widget alive; for a nested
        // layout the item is the layout itself.
        delete item->widget();
        delete item;
    }
}

// Puts a hairline before each row except the first, so lines stand only between rows: three rows
// get two lines, one row gets none, and an empty list leaves the card as it was.
void addTaskRows(QVBoxLayout *card, const std::vector<DetailRow> &rows, const ScreenTheme &theme)
{
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (index > 0)
            card->addWidget(hairline(colours::kBorder, theme));
        card->addWidget(taskPageDetailRow(rows[index], theme));
    }
}

// A centred note inside a card: an icon over a line, with an optional hint under it.
QWidget *taskCardNote(const QString &objectName, TaskPageIcon icon, const QString &text, const QString &hint, const ScreenTheme &theme)
{
    auto *note = new QWidget;
    note->setObjectName(objectName);
    auto *column = new QVBoxLayout(note);
    column->setContentsMargins(space::k16, space::k20, space::k16, space::k20);
    column->setSpacing(space::k6);
    column->addWidget(new TaskPageIconView(icon, 32, colours::kInkFaint, theme), 0, Qt::AlignHCenter);
    column->addWidget(plainLabel(QStringLiteral("text"), text, type::heading(), theme, colours::kInkMuted));
    // An empty hint adds no label at all, so the column keeps no spacing for a missing line.
    // renderProduction relies on this for a completed task.
    if (!hint.isEmpty())
        column->addWidget(plainLabel(QStringLiteral("hint"), hint, type::caption(), theme, colours::kInkFaint));
    return note;
}

// One progress log as a row: a dot level with the top of the text, then the description over its
// time. The widget is built without a parent and belongs to the card once the caller adds it to
// the card's layout.
QWidget *progressLogEntry(const ProgressLog &log, const ScreenTheme &theme)
{
    auto *entry = new QWidget;
    entry->setObjectName(QStringLiteral("progressLog"));
    auto *row = new QHBoxLayout(entry);
    row->setContentsMargins(space::k16, space::k12, space::k16, space::k12);
    row->setSpacing(space::k12);
    auto *dot = new QWidget;
    // The radius of 4px in the style sheet is half of this 8 px side, which turns the square into
    // a circle; change the two together.
    dot->setFixedSize(8, 8);
    dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;").arg(theme(colours::kPrimary).name()));
    row->addWidget(dot, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(space::k2);
    // A log without a description still gets its entry, with an empty paragraph above the time.
    texts->addWidget(plainParagraph(QStringLiteral("description"), log.description.value_or(QString()), type::body(), theme, colours::kInk));
    texts->addWidget(plainLineLabel(QStringLiteral("when"), QStringLiteral("Unknown  ·  ") + monthDayTime(log.startDate), type::caption(),
                                    theme, colours::kInkMuted));
    row->addLayout(texts, 1);
    return entry;
}

} // namespace

// Clears the tab and builds it again from the task and m_logs; without the clearing, each redraw
// would append a second set of cards under the first. The description and progress-log cards
// appear only when they have something to show, while the Key Dates card is added each time.
void TaskScreen::renderOverview(const Task &task)
{
    QVBoxLayout *column = m_tabColumns[int(Tab::overview)];
    clearTaskColumn(column);
    if (!task.description.isEmpty()) {
        QVBoxLayout *card = addTaskPageSection(column, QStringLiteral("descriptionCard"), QStringLiteral("Description"), std::nullopt, m_theme);
        QLabel *text = plainParagraph(QStringLiteral("description"), task.description, type::body(), m_theme, colours::kInk);
        text->setContentsMargins(space::k16, space::k12, space::k16, space::k12);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        card->addWidget(text);
    }

    std::vector<DetailRow> dates;
    if (task.dueDate) {
        DetailRow due{QStringLiteral("dueDate"), TaskPageIcon::Calendar, QStringLiteral("Due Date"), monthDayYear(*task.dueDate)};
        // The due date is judged against the clock at the moment of the redraw, so the colour and
        // badge stay as they are until the tab is built again.
        switch (taskPageDueLook(task, DateTime::now())) {
        case DueLook::overdue:
            due.valueColour = colours::kDanger;
            due.badge = DetailRowBadge{QStringLiteral("Overdue"), colours::kDanger};
            break;
        case DueLook::dueSoon:
            due.valueColour = colours::kWarning;
            due.badge = DetailRowBadge{QStringLiteral("Due Soon"), colours::kWarning};
            break;
        case DueLook::plain:
            break;
        }
        dates.push_back(due);
    }
    if (task.dateCompleted)
        dates.push_back({QStringLiteral("completed"), TaskPageIcon::CheckCircle, QStringLiteral("Completed"), monthDayYear(*task.dateCompleted),
                         colours::kSuccess});
    if (task.updatedAt)
        dates.push_back({QStringLiteral("lastUpdated"), TaskPageIcon::History, QStringLiteral("Last Updated"), monthDayYearDotTime(*task.updatedAt)});
    addTaskRows(addTaskPageSection(column, QStringLiteral("keyDatesCard"), QStringLiteral("Key Dates"), std::nullopt, m_theme), dates, m_theme);

    // Picks the task's own logs out of all those held. The order is that of m_logs, not of the
    // task's list: with logs A, B and C held and a task listing C then A, the card shows A, then
    // C. An id with no held log is passed over, and an id listed twice still gives one entry. The
    // pointers lead into m_logs, so they are good only while this method runs and leaves that
    // vector alone.
    std::vector<const ProgressLog *> logs;
    for (const ProgressLog &log : m_logs) {
        if (std::ranges::find(task.progressLogs, log.id) != task.progressLogs.end())
            logs.push_back(&log);
    }
    if (!logs.empty()) {
        // The count in the title is that of the logs found, which can be lower than the number of
        // ids the task lists.
        QVBoxLayout *card = addTaskPageSection(column, QStringLiteral("progressLogsCard"), QStringLiteral("Progress Logs"), int(logs.size()), m_theme);
        for (std::size_t index = 0; index < logs.size(); ++index) {
            if (index > 0)
                card->addWidget(hairline(colours::kBorder, m_theme));
            card->addWidget(progressLogEntry(*logs[index], m_theme));
        }
    }
    // Takes up the spare height below the last card, so the cards keep to the top instead of
    // spreading over the page.
    column->addStretch(1);
}

// Builds the tab anew on each redraw, looking up the printer and material by id in the lists the
// page keeps. The printer and settings cards are there each time; the schedule card, timeline and
// banner depend on the task.
void TaskScreen::renderProduction(const Task &task)
{
    QVBoxLayout *column = m_tabColumns[int(Tab::production)];
    clearTaskColumn(column);
    if (offersSchedulePrint(task)) {
        auto *card = new TaskScheduleCard(m_theme);
        // No check is needed here, because schedulePrint itself returns while a move is running or
        // no task is held. The connection ends with the card when the column is next cleared.
        connect(card, &QAbstractButton::clicked, this, [this] { schedulePrint(); });
        column->addWidget(card);
        column->addSpacing(space::k20);
    }

    QVBoxLayout *printerCard = addTaskPageSection(column, QStringLiteral("printerCard"), QStringLiteral("Printer"), std::nullopt, m_theme);
    // A task without a printer id gets end() directly, which keeps the empty optional from being
    // read. An id not found among m_printers also ends there, so one comparison below covers both
    // cases and shows the note in place of the rows.
    const auto printer = task.printerId ? std::ranges::find(m_printers, *task.printerId, &Printer::id) : m_printers.end();
    if (printer != m_printers.end()) {
        std::vector<DetailRow> rows{{QStringLiteral("printerName"), TaskPageIcon::Printer, QStringLiteral("Printer"), printer->name}};
        if (printer->location)
            rows.push_back({QStringLiteral("section"), TaskPageIcon::Layers, QStringLiteral("Section"), *printer->location});
        rows.push_back({QStringLiteral("printerStatus"), TaskPageIcon::Circle, QStringLiteral("Status"), printer->statusName()});
        addTaskRows(printerCard, rows, m_theme);
    } else {
        // A completed task gets the note without the hint, as it no longer waits for a printer.
        const QString hint = task.status() == TaskStatus::completed ? QString() : QStringLiteral("Assign a printer to activate this print job");
        printerCard->addWidget(taskCardNote(QStringLiteral("noPrinter"), TaskPageIcon::PrinterOff, QStringLiteral("No printer assigned"), hint, m_theme));
    }

    // These three rows stand for every task; the material, scheduled start and barcode rows are
    // appended after them only when the task has a value.
    std::vector<DetailRow> settings{
        {QStringLiteral("duration"), TaskPageIcon::Clock, QStringLiteral("Duration"), productionDurationText(task.productionDuration)},
        {QStringLiteral("runs"), TaskPageIcon::Swap, QStringLiteral("Runs"), runsText(task.runs)},
        {QStringLiteral("quantity"), TaskPageIcon::Layers, QStringLiteral("Quantity"), quantityText(task.productionQuantity)},
    };
    if (task.materialId) {
        // A material id that matches nothing in m_materials adds no row, unlike the printer, whose
        // card then shows a note.
        const auto material = std::ranges::find(m_materials, std::optional(*task.materialId), &MaterialModel::id);
        if (material != m_materials.end())
            settings.push_back({QStringLiteral("material"), TaskPageIcon::Layers, QStringLiteral("Material"), material->name()});
    }
    if (task.productionStartTime)
        settings.push_back({QStringLiteral("scheduledStart"), TaskPageIcon::Calendar, QStringLiteral("Scheduled Start"),
                            monthDayYearDotTime(*task.productionStartTime)});
    // The copy action holds its own copy of the barcode, since a click comes long after this
    // method has returned and the task reference may be gone by then.
    if (task.barcode)
        settings.push_back({QStringLiteral("barcode"), TaskPageIcon::Tag, QStringLiteral("Barcode"), *task.barcode, std::nullopt, std::nullopt,
                            [this, barcode = *task.barcode] { copyBarcode(barcode); }});
    addTaskRows(addTaskPageSection(column, QStringLiteral("settingsCard"), QStringLiteral("Production Settings"), std::nullopt, m_theme), settings,
                m_theme);

    // Either time is enough for the card, but the total needs both. A task with a start and no end
    // shows Started alone; with both it shows three rows, the last worked out from the two times.
    if (task.actualProductionStartTime || task.actualProductionEndTime) {
        std::vector<DetailRow> timeline;
        if (task.actualProductionStartTime)
            timeline.push_back({QStringLiteral("started"), TaskPageIcon::Clock, QStringLiteral("Started"),
                                monthDayYearDotTime(*task.actualProductionStartTime), kTaskTimelineStart});
        if (task.actualProductionEndTime)
            timeline.push_back({QStringLiteral("finished"), TaskPageIcon::CheckCircle, QStringLiteral("Finished"),
                                monthDayYearDotTime(*task.actualProductionEndTime), kTaskTimelineEnd});
        if (task.actualProductionStartTime && task.actualProductionEndTime)
            timeline.push_back({QStringLiteral("totalDuration"), TaskPageIcon::History, QStringLiteral("Total Duration"),
                                actualDurationText(*task.actualProductionStartTime, *task.actualProductionEndTime)});
        addTaskRows(addTaskPageSection(column, QStringLiteral("timelineCard"), QStringLiteral("Actual Timeline"), std::nullopt, m_theme), timeline,
                    m_theme);
    }

    // Task::isDeprecated makes the decision, and this only words it. The banner comes after the
    // cards and before the closing stretch, so it sits directly under the last card.
    if (task.isDeprecated()) {
        auto *banner = new PanelCalloutView(m_theme);
        banner->setObjectName(QStringLiteral("deprecationBanner"));
        banner->render(PanelCallout{PanelIcon::Error, colours::kWarningInk, colours::kWarningSoft,
                                    QStringLiteral("This task has a printer assigned but is no longer in printing status. It may be deprecated."),
                                    QString()});
        column->addWidget(banner);
    }
    column->addStretch(1);
}

// Fills the tab once and returns on later calls, as nothing in it depends on the task or the
// holders. The stretch added first already makes the count non-zero, which is what marks the tab
// as built.
void TaskScreen::renderActivity()
{
    QVBoxLayout *column = m_tabColumns[int(Tab::activity)];
    if (column->count() > 0)
        return;
    // The work-activity entries carry nothing to show yet, and the holder keeps none: the tab
    // explains what will appear here.
    column->addStretch(1);
    auto *empty = taskCardNote(QStringLiteral("activityEmpty"), TaskPageIcon::History, QStringLiteral("No Activity Yet"),
                               QStringLiteral("Actions and changes to this task will appear here."), m_theme);
    column->addWidget(empty);
    // With a stretch of 1 above and 2 below, the note sits a little over the middle: of 300 px to
    // spare, 100 go above it and 200 below.
    column->addStretch(2);
}

} // namespace oz
