/*
 * Lays out one printer's page and wires its taps. The header band and drag handle stay fixed above
 * a scroll area that holds the info sections, the job card if there is a job, the note if the
 * printer is busy or inactive, and the two action buttons. The printer is a copy taken at
 * construction, so its status and job stay as they were then; the job's name alone is refreshed,
 * through the watched task state.
 */
#include "screens/printers/printer_screen.h"

#include "components/role_button.h"
#include "core/app_routes/app_routes.h"
#include "core/args/task_args.h"
#include "core/models/task.h"
#include "core/theme/theme_tokens.h"
#include "notifiers/task_notifier.h"
#include "providers/task_provider.h"
#include "screens/printers/current_job_card.h"
#include "screens/printers/printer_detail_parts.h"
#include "screens/printers/printer_info_note.h"

#include <toolkit/navigation/navigator.h>

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz {

PrinterScreen::PrinterScreen(tk::Ref ref, Printer printer, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_printer(std::move(printer))
    , m_theme(theme)
{
    setObjectName(QStringLiteral("printerScreen"));
    QWidget *header = surfaceBand(m_theme);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(space::k12, space::k12, space::k16, space::k16);
    headerRow->setSpacing(space::k8);
    headerRow->addWidget(backControl(this, m_theme), 0, Qt::AlignTop);
    headerRow->addWidget(printerIdentity(m_printer, m_theme), 1);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(space::k16, space::k8, space::k16, space::k24);
    column->setSpacing(0);
    addPrinterInfoSections(column, m_printer, m_theme);
    // Without a current job there is no card and no watch, and m_jobCard stays null.
    if (const std::optional<int> job = m_printer.currentJobId()) {
        m_jobCard = new CurrentJobCard(m_theme);
        connect(m_jobCard, &QAbstractButton::clicked, this, [this] { openJob(); });
        column->addSpacing(space::k20);
        column->addWidget(m_jobCard);
        // The id is captured by value because `job` ends with this block. The card is made before
        // the watch, since the callback uses it. Until the state has a task with that id, the card
        // shows the loading text.
        m_ref.watch(taskNotifierProvider, this, [this, id = *job](const TaskState &state) {
            const TaskRow task = state.taskById(id);
            m_jobCard->setJobName(task ? task->name : QStringLiteral("Loading Task..."));
        });
    }
    column->addSpacing(space::k40);
    // The stretch takes up spare height, so the note and buttons sit at the bottom of a short
    // page.
    column->addStretch(1);
    const bool available = m_printer.isAvailable();
    if (m_printer.isBusy() || !m_printer.isActive()) {
        m_note = new PrinterInfoNote(kBusyNote, m_theme);
        column->addWidget(m_note);
        column->addSpacing(space::k16);
    }
    // Gives each button its own callback, or an empty function when the printer is not available,
    // so that closePage() is then out of reach.
    const auto closes = [this, available]() -> std::function<void()> {
        if (!available)
            return {};
        return [this] { closePage(); };
    };
    std::tie(m_maintenance, m_block) = addPrinterActionButtons(column, closes(), closes(), m_theme);
    QScrollArea *scroll = phoneScroll(content);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(header);
    page->addWidget(dragHandle(m_theme));
    page->addWidget(scroll, 1);
}

void PrinterScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

void PrinterScreen::closePage()
{
    // Outside a navigator there is nothing to pop and the call does nothing.
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        navigator->popIfTop(this);
}

void PrinterScreen::openJob()
{
    // The id is read again from the same stored printer, so it is the job the card shows; the
    // check keeps an empty optional from being dereferenced.
    if (const std::optional<int> job = m_printer.currentJobId())
        (void)AppRoutes::navigateTo(this, routes::kTask, TaskArgs{*job});
}

} // namespace oz
