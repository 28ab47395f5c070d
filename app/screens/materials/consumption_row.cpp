/*
 * Builds one history row whose first line is refilled by render() and whose second line is a slot
 * that showSecondLine() swaps. With a task id the constructor puts loading bars in the slot and
 * starts lookUpTask(), which replaces them with the task's line and then asks for the project;
 * without one, render() fills the slot with a note label. Both paths test taskId, so whether a
 * stock-out has a task must stay the same from construction through later renders.
 */
#include "screens/materials/consumption_row.h"

#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/tinted_tile.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/inline_skeleton_bar.h"
#include "screens/materials/material_icons.h"
#include "screens/materials/material_stock.h"
#include "screens/materials/stock_dates.h"
#include "screens/materials/stock_note_tags.h"
#include "screens/materials/task_project_line.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {

ConsumptionRow::ConsumptionRow(const StockTransaction &consumption, ConsumptionLookups lookups, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_lookups(std::move(lookups))
    , m_theme(std::move(theme))
    , m_quantity(plainLineLabel(QStringLiteral("quantity"), QString(), AppFonts::ui(13, 700), m_theme, colours::kDanger))
    , m_time(plainLineLabel(QStringLiteral("time"), QString(), AppFonts::ui(11, 500), m_theme, colours::kInkFaint))
{
    setObjectName(QStringLiteral("consumption_") + consumption.id);
    auto *mark = new TintedTile({.fill = colours::kDangerTint, .radius = radius::k8, .icon = materialIcons::kOutgoing, .iconColour = colours::kDanger, .iconSide = 14},
                                m_theme);
    mark->setFixedSize(28, 28);
    auto *firstLine = new QHBoxLayout;
    firstLine->setSpacing(space::k8);
    firstLine->addWidget(m_quantity, 1);
    firstLine->addWidget(m_time);
    auto *text = new QVBoxLayout;
    text->setSpacing(space::k4);
    text->addLayout(firstLine);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(space::k12, space::k10, space::k12, space::k10);
    row->setSpacing(space::k10);
    row->addWidget(mark, 0, Qt::AlignTop);
    row->addLayout(text, 1);
    // The slot has a layout of its own, so its content can change without touching the lines
    // around it.
    m_secondLine = new QWidget;
    new QVBoxLayout(m_secondLine);
    m_secondLine->layout()->setContentsMargins(0, 0, 0, 0);
    text->addWidget(m_secondLine);
    if (consumption.taskId) {
        showSecondLine(inlineSkeletonPair(m_theme));
        // The id goes in by value because the coroutine can outlive the reference the constructor
        // was given.
        tk::launch(this, lookUpTask(*consumption.taskId));
    }
}

void ConsumptionRow::render(const StockTransaction &consumption, const QString &unit, bool last)
{
    m_quantity->setText(fmtStock(consumption.quantity) + QLatin1Char(' ') + unit);
    m_time->setText(relativeDate(consumption.createdAt, DateTime::now()));
    // Only the painted rule depends on this flag, so a repaint is asked for just when it flips.
    if (last != m_last) {
        m_last = last;
        update();
    }
    if (consumption.taskId)
        return;
    // Without a task the note speaks, when it has anything to say.
    const std::optional<QString> note = consumption.notes ? fmtTransactionNote(*consumption.notes) : std::nullopt;
    // The label is made on the first render and reused later. The callback reads m_noteInk when it
    // runs, so it picks up the ink of the latest render.
    if (!m_note) {
        m_note = new QLabel;
        m_note->setObjectName(QStringLiteral("note"));
        m_note->setTextFormat(Qt::PlainText);
        m_note->setWordWrap(true);
        showSecondLine(m_note);
        keepToned(m_note, [this] { m_note->setStyleSheet(plainTextStyle(m_theme(m_noteInk))); });
    }
    // Missing notes and notes that format to nothing share this fallback, set apart by italics and
    // a fainter ink.
    m_note->setText(note.value_or(QStringLiteral("No task linked")));
    QFont font = AppFonts::ui(12, 500);
    font.setItalic(!note);
    m_note->setFont(font);
    if (const QRgb ink = note ? colours::kInkMuted : colours::kInkFaint; ink != m_noteInk) {
        m_noteInk = ink;
        m_note->setStyleSheet(plainTextStyle(m_theme(m_noteInk)));
    }
}

QCoro::Task<> ConsumptionRow::lookUpTask(int taskId)
{
    // A failure leaves the placeholder: nothing more is known of the task.
    const tk::ErrorHandler placeholderStays = [](std::exception_ptr error) {
        qInfo().noquote() << "task of a consumption not found: " + tk::describeError(error);
    };
    auto found = tk::guarded(this, m_lookups.task(taskId));
    // A failed look-up and an empty answer both become a null TaskRow, so one test covers them and
    // the loading bars stay.
    const TaskRow task = (co_await tk::guardedCall(std::move(found), placeholderStays)).value_or(TaskRow());
    if (!task)
        co_return;
    m_taskLine = new TaskProjectLine(task->name, m_theme);
    showSecondLine(m_taskLine);
    m_lookups.project(task->projectId, m_taskLine, [line = m_taskLine](const ProjectRow &project) { line->showProject(project); });
}

// Empties the slot before filling it. takeAt() gives up the layout item but leaves its widget
// alive, so both are deleted here, and pointers to the earlier content are dead afterwards.
void ConsumptionRow::showSecondLine(QWidget *line)
{
    QLayout *holder = m_secondLine->layout();
    while (QLayoutItem *item = holder->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    holder->addWidget(line);
}

void ConsumptionRow::paintEvent(QPaintEvent *)
{
    if (m_last)
        return;
    QPainter painter(this);
    // The rule sits on the bottom pixel row, inset by the same space as the row's side margins so
    // that it lines up with the content.
    painter.fillRect(QRect(space::k12, height() - 1, width() - 2 * space::k12, 1), m_theme(colours::kSurfaceMuted));
}

} // namespace oz
