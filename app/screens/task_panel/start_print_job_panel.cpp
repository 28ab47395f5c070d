/*
 * Shows the ranked printers, keeps the user's choice and runs the start on it. The printer
 * holder's list and load phase are copied into fields as they change, and user actions change the
 * selection, the busy flag and the start error. After such a change render() brings the widgets in
 * line with the fields, so a field must be set before it is called. A start goes from start()
 * through setBusy() to runStart(), which either closes the panel with true or shows the error and
 * allows another try. While it runs, choosing, starting again and dismissing are all refused.
 */
#include "screens/task_panel/start_print_job_panel.h"

#include "components/plain_label.h"
#include "components/progress_ring.h"
#include "components/role_button.h"
#include "components/slim_scroll_area.h"
#include "components/toast/app_toast.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "notifiers/await_keeping_failure.h"
#include "providers/printer_provider.h"
#include "screens/task_panel/panel_icons.h"
#include "screens/task_panel/print_job_rules.h"
#include "screens/task_panel/printer_option.h"
#include "screens/task_panel/task_question_header.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include <algorithm>

namespace oz {
namespace {

constexpr int kStartPanelPadding = space::k20;
constexpr int kStartPanelRadius = radius::k16;
constexpr int kStartPanelTile = 40;
constexpr int kStartPanelDialogButton = 40;
constexpr int kStartPanelRowGap = space::k6;
const QString kPrintersLoadFailed = QStringLiteral("Printers couldn’t be loaded. Check your connection.");

// A square tile of `ground` with a panel icon centred on it.
class StartPanelIconTile final : public QWidget
{
public:
    StartPanelIconTile(PanelIcon icon, QRgb ink, QRgb ground, int side, ScreenTheme theme)
        : m_icon(icon)
        , m_ink(ink)
        , m_ground(ground)
        , m_theme(std::move(theme))
    {
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(m_ground));
        painter.drawRoundedRect(QRectF(rect()), radius::k10, radius::k10);
        // The icon takes the middle half of the tile: a side of 40 gives an inset of 10 and an
        // icon of 20, a side of 44 gives 11 and 22.
        const qreal inset = width() / 4.0;
        paintPanelIcon(painter, m_icon, QRectF(rect()).adjusted(inset, inset, -inset, -inset), m_theme(m_ink));
    }

private:
    PanelIcon m_icon;
    QRgb m_ink;
    QRgb m_ground;
    ScreenTheme m_theme;
};

// What the panel shows when the organization has no printers.
QWidget *noPrintersView(const ScreenTheme &theme)
{
    // Created without a parent. The panel's column layout adopts it when it is added there.
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("noPrinters"));
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(space::k16, space::k20, space::k16, space::k20);
    column->setSpacing(space::k8);
    column->addWidget(new StartPanelIconTile(PanelIcon::PrinterOff, colours::kInkMuted, colours::kSurfaceMuted, 44, theme), 0,
                      Qt::AlignHCenter);
    auto *title = plainLabel(QStringLiteral("noPrintersTitle"), QStringLiteral("No printers set up yet"), AppFonts::ui(14, 600), theme,
                             colours::kInk);
    auto *hint = plainLabel(QStringLiteral("noPrintersHint"), QStringLiteral("Add your printers under Printers, then start the job here."),
                            AppFonts::ui(12.5, 400), theme, colours::kInkMuted);
    hint->setWordWrap(true);
    column->addWidget(title);
    column->addWidget(hint);
    return view;
}

// The red box under the list with the error icon and the text.
class StartPanelErrorBox final : public QWidget
{
public:
    StartPanelErrorBox(QLabel *text, ScreenTheme theme) : m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("startPrintJobError"));
        auto *row = new QHBoxLayout(this);
        // The icon is painted, not laid out, so the left margin has to reserve its space: the
        // padding before it, its side of 16 and the gap to the text. Keep this in step with the
        // rectangle in paintEvent.
        row->setContentsMargins(space::k12 + kIconSide + space::k8, space::k10, space::k12, space::k10);
        row->addWidget(text);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kDangerSoft));
        painter.drawRoundedRect(QRectF(rect()), radius::k10, radius::k10);
        paintPanelIcon(painter, PanelIcon::Error, QRectF(space::k12, space::k10, kIconSide, kIconSide), m_theme(kPrintJobErrorInk));
    }

private:
    static constexpr int kIconSide = 16;
    ScreenTheme m_theme;
};

// The rows' scroller: as high as its rows, so the dialog is no higher than it needs to be;
// the dialog's maximum height makes it scroll.
class StartPanelRowsScroll final : public QScrollArea
{
public:
    [[nodiscard]] QSize sizeHint() const override
    {
        // A scroll area's own hint is bounded, so a long list would ask for less than its full
        // height. The rows' hint is passed on unbounded instead.
        const QSize rows = widget() ? widget()->sizeHint() : QSize();
        return {rows.width(), rows.height()};
    }
    // With no minimum, the layout may squeeze this area below its rows' height, and that is when
    // it scrolls.
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, 0}; }
};

} // namespace

// The initializers depend on the order in which the fields are declared. m_current reads m_task,
// because the `task` parameter has been moved from by then, and the child widgets are built with
// m_theme for the same reason. Move mode follows from m_current alone: a task that is printing but
// has no printer id is treated as a new start.
StartPrintJobPanel::StartPrintJobPanel(tk::Ref ref, TaskRow task, PrintJobStart start, bool inSheet, std::function<void(bool)> close,
                                       ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_task(std::move(task))
    , m_start(std::move(start))
    , m_inSheet(inSheet)
    , m_close(std::move(close))
    , m_theme(std::move(theme))
    , m_current(m_task->status() == TaskStatus::printing ? m_task->printerId : std::nullopt)
    , m_prompt(plainParagraph(QStringLiteral("startPrintJobPrompt"), {}, AppFonts::ui(13, 500), m_theme, colours::kInkMuted))
    , m_spinner(new ProgressRing(colours::kPrimary, 2.5, 22, m_theme))
    , m_rowsScroll(new StartPanelRowsScroll)
    , m_rows(new QVBoxLayout)
    , m_noPrinters(noPrintersView(m_theme))
    , m_errorText(plainParagraph(QStringLiteral("startPrintJobErrorText"), {}, AppFonts::ui(12.5, 500), m_theme, kPrintJobErrorInk))
    , m_primary(new RoleButton(QStringLiteral("startPrintJobButton"), {}, ButtonRole::primary, m_theme))
    , m_busySpin(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("startPrintJobPanel"));
    setFocusPolicy(Qt::StrongFocus);

    auto *title = plainLineLabel(QStringLiteral("startPrintJobTitle"), this->title(), AppFonts::ui(16, 700), m_theme, colours::kInk);
    QHBoxLayout *header = taskQuestionHeader(
        new StartPanelIconTile(PanelIcon::Printer, colours::kPrimary, colours::kPrimaryTint, kStartPanelTile, m_theme), title, *m_task,
        QStringLiteral("startPrintJobTask"), m_theme);
    m_prompt->setText(prompt());

    auto *rows = new QWidget;
    rows->setObjectName(QStringLiteral("printerOptions"));
    rows->setLayout(m_rows);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(kStartPanelRowGap);
    m_rowsScroll->setObjectName(QStringLiteral("printerOptionsScroll"));
    m_rowsScroll->setWidget(rows);
    // The rows take the viewport's width, so with the horizontal bar off they fit the panel and
    // scroll up and down.
    m_rowsScroll->setWidgetResizable(true);
    m_rowsScroll->setFrameShape(QFrame::NoFrame);
    m_rowsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rowsScroll->viewport()->setAutoFillBackground(false);
    rows->setAutoFillBackground(false);
    keepSlimScrollBar(m_rowsScroll, m_theme);
    m_spinner->setObjectName(QStringLiteral("startPrintJobLoading"));
    // Made here rather than in the initializer list, because it takes m_errorText, which is
    // declared after it and so would not be set yet.
    m_errorBox = new StartPanelErrorBox(m_errorText, m_theme);

    auto *footer = new QHBoxLayout;
    footer->setSpacing(space::k8);
    if (inSheet) {
        m_primary->setButtonSize(ButtonSize::large);
        m_primary->setFullWidth(true);
        footer->addWidget(m_primary);
    } else {
        // Created for the dialog alone. In the sheet m_cancel stays null, so code that uses it
        // must check first, as render() does.
        m_cancel = new RoleButton(QStringLiteral("startPrintJobCancel"), QStringLiteral("Cancel"), ButtonRole::text, m_theme);
        m_cancel->setMinimumHeight(kStartPanelDialogButton);
        connect(m_cancel, &QAbstractButton::clicked, this, &StartPrintJobPanel::dismiss);
        m_primary->setMinimumHeight(kStartPanelDialogButton);
        footer->addStretch(1);
        footer->addWidget(m_cancel);
        footer->addWidget(m_primary);
    }
    connect(m_primary, &QAbstractButton::clicked, this, &StartPrintJobPanel::start);
    m_busySpin->setStartValue(0.0);
    m_busySpin->setEndValue(1.0);
    m_busySpin->setDuration(1000);
    // One turn takes a second and repeats without end, until render() finds the panel no longer
    // busy and stops it.
    m_busySpin->setLoopCount(-1);
    connect(m_busySpin, &QVariantAnimation::valueChanged, this, [this](const QVariant &turn) { m_primary->setIconTurn(turn.toDouble()); });

    auto *column = new QVBoxLayout(this);
    // The sheet's handle sits above the header; the window has no safe area below to keep free.
    column->setContentsMargins(kStartPanelPadding, inSheet ? 0 : kStartPanelPadding, kStartPanelPadding, kStartPanelPadding);
    column->setSpacing(space::k14);
    column->addLayout(header);
    column->addWidget(m_prompt);
    column->addWidget(m_spinner, 0, Qt::AlignHCenter);
    column->addWidget(m_rowsScroll, 1);
    column->addWidget(m_noPrinters);
    column->addWidget(m_errorBox);
    column->addLayout(footer);

    // The fetch runs once per opening, asked before the list is followed: the phase the panel
    // first renders is this opening's load, not one that ended before.
    tk::launch(this, load());
    // The list and its phase arrive through two separate callbacks, and each one renders. render()
    // can therefore see a new list with the old phase or the other way round, and must cope with
    // both.
    m_ref.select(printerNotifierProvider, &PrinterState::printers, this, [this](const std::vector<Printer> &printers) {
        m_printers = printers;
        render();
    });
    m_ref.select(printerNotifierProvider, &PrinterState::listPhase, this, [this](const LoadPhase &phase) {
        m_listPhase = phase;
        render();
    });
}

QString StartPrintJobPanel::title() const
{
    return isMoving() ? QStringLiteral("Change printer") : QStringLiteral("Start print job");
}

QString StartPrintJobPanel::prompt() const
{
    return isMoving() ? QStringLiteral("Move this job to another printer") : QStringLiteral("Which printer should this job run on?");
}

std::vector<PrinterOption *> StartPrintJobPanel::options() const
{
    std::vector<PrinterOption *> shown;
    // The layout itself is the record of the rows, so there is no second list to keep in step.
    // Items that are not printer rows are skipped by the cast.
    for (int index = 0; index < m_rows->count(); ++index)
        if (auto *option = qobject_cast<PrinterOption *>(m_rows->itemAt(index)->widget()))
            shown.push_back(option);
    return shown;
}

bool StartPrintJobPanel::isChoosable(const Printer &printer) const
{
    // Asked both when a row is rendered and when one is picked, so what a row shows and what
    // select() accepts follow the same rule.
    return printer.isAvailable() && !m_busy;
}

void StartPrintJobPanel::render()
{
    // Ranking yields a separate list, and m_printers keeps the holder's order. Rows are matched to
    // ranked printers by position, not by id.
    const std::vector<Printer> ranked = rankedPrinters(m_printers);
    // One row per printer, reused in place: the list keeps its scroll position.
    std::vector<PrinterOption *> rows = options();
    // Surplus rows go from the end: with five rows and three printers the last two are deleted.
    // Deleting a widget also takes it out of its layout, so options() no longer finds it.
    while (rows.size() > ranked.size()) {
        delete rows.back();
        rows.pop_back();
    }
    while (rows.size() < ranked.size()) {
        auto *option = new PrinterOption(m_theme);
        // The row is asked for its printer at the moment of the click. An id captured here would
        // go stale, since the same row can be given another printer by a later render.
        connect(option, &QAbstractButton::clicked, this, [this, option] { select(option->printer().id); });
        m_rows->addWidget(option);
        rows.push_back(option);
    }
    for (std::size_t index = 0; index < ranked.size(); ++index) {
        const Printer &printer = ranked[index];
        // The selected and current ids are optionals, and an empty one equals no id. With nothing
        // selected, or outside move mode, no row is marked.
        rows[index]->render(printer, printer.id == m_selected, printer.id == m_current, isChoosable(printer));
    }

    const std::optional<QString> error = errorText();
    // The spinner is for a first load with nothing to show. When the printers are fetched again,
    // the rows already there stay visible.
    m_spinner->setVisible(isLoading() && ranked.empty());
    m_rowsScroll->setVisible(!ranked.empty());
    m_noPrinters->setVisible(!isLoading() && ranked.empty());
    m_errorBox->setVisible(error.has_value());
    m_errorText->setText(error.value_or(QString()));

    if (m_cancel)
        m_cancel->setEnabled(!m_busy);
    // The button needs a selection and an idle panel. The selection is kept through a failed
    // start, so the user can try again at once.
    m_primary->setEnabled(m_selected.has_value() && !m_busy);
    if (m_busy) {
        m_primary->setLabel(isMoving() ? QStringLiteral("Moving…") : QStringLiteral("Starting…"));
        m_primary->setKitIcon(FormIcon::Refresh);
        if (m_busySpin->state() != QAbstractAnimation::Running)
            m_busySpin->start();
    } else {
        m_busySpin->stop();
        m_primary->setIconTurn(0);
        m_primary->setLabel(isMoving() ? QStringLiteral("Move job") : QStringLiteral("Start printing"));
        m_primary->setKitIcon(isMoving() ? AppIcon::Swap : AppIcon::Play);
    }
    // Rows, error box and empty view change the height the panel needs, so the surrounding layout
    // is told to ask for it again.
    updateGeometry();
}

void StartPrintJobPanel::select(const QString &printerId)
{
    const auto found = std::ranges::find(m_printers, printerId, &Printer::id);
    // An id that is no longer in the list, or a printer that can't be chosen, leaves the earlier
    // selection and any error text as they were.
    if (found == m_printers.end() || !isChoosable(*found))
        return;
    m_selected = printerId;
    // The error belonged to the previous attempt. With it gone, the box hides unless the list's
    // own load has failed.
    m_startError.reset();
    render();
}

std::optional<QString> StartPrintJobPanel::errorText() const
{
    if (m_startError)
        return m_startError;
    return m_listPhase.isFailed() ? std::optional<QString>(kPrintersLoadFailed) : std::nullopt;
}

QCoro::Task<> StartPrintJobPanel::load()
{
    // A failure is the list's phase, which the box shows.
    auto fetching = awaitKeepingFailure(this, m_ref.notifier(printerNotifierProvider).fetchPrinters());
    // After a failed fetch nothing is preselected. The watched phase has its own callback, which
    // renders the failure.
    if (!co_await fetching)
        co_return;
    // The user may have picked a row while the fetch was running, and that choice must not be
    // replaced.
    if (!m_selected)
        m_selected = preselectedPrinter(m_ref.read(printerNotifierProvider).printers);
    render();
}

void StartPrintJobPanel::start()
{
    if (!m_selected || m_busy)
        return;
    // Cleared before setBusy(), which renders, so the old error disappears in the same step in
    // which the button changes to its busy look.
    m_startError.reset();
    setBusy(true);
    // The id is handed over as a copy that the coroutine owns, so it stays valid while the start
    // is awaited.
    tk::launch(this, runStart(*m_selected));
}

QCoro::Task<> StartPrintJobPanel::runStart(QString printerId)
{
    const tk::ErrorHandler failed = [this](std::exception_ptr error) {
        // The error is stored before setBusy(false), since that call renders and would otherwise
        // show an idle panel without the reason.
        m_startError = tk::describeError(error);
        setBusy(false);
        // The printers may have changed under the failed start; the watched list follows. The
        // fetch is the holder's: it records its own failure, and outlives the panel.
        PrinterNotifier &holder = m_ref.notifier(printerNotifierProvider);
        tk::launch(&holder, holder.fetchPrinters());
    };
    auto starting = tk::guarded(this, m_start(printerId));
    // A false result ends the coroutine here, with neither a toast nor a close. After a failure
    // the handler has already made the panel usable again.
    if (!co_await tk::guardedCall(std::move(starting), failed))
        co_return;
    // The list is read after the wait because it may have changed meanwhile. If the printer is no
    // longer in it, the toast leaves out the name. The reference is used without another co_await
    // in between.
    const std::vector<Printer> &printers = m_ref.read(printerNotifierProvider).printers;
    const auto chosen = std::ranges::find(printers, printerId, &Printer::id);
    const QString done = isMoving() ? QStringLiteral("Print job moved") : QStringLiteral("Print job started");
    if (chosen != printers.end())
        AppToast::success(done, {QStringLiteral("Printing on ") + chosen->nickname});
    else
        AppToast::success(done);
    // The busy flag is still set at this point, so a successful start emits no busyChanged(false),
    // and dismiss() cannot report a second, contrary result.
    m_close(true);
}

void StartPrintJobPanel::setBusy(bool busy)
{
    // The flag is set and rendered before the signal goes out, so a slot that asks isBusy() or
    // looks at the buttons finds the new state.
    m_busy = busy;
    render();
    emit busyChanged(busy);
}

void StartPrintJobPanel::dismiss()
{
    // Cancel, Escape and the sheet's handle all end up here, which makes this the one check that
    // keeps them from closing a running start.
    if (!m_busy)
        m_close(false);
}

int StartPrintJobPanel::heightForWidth(int width) const
{
    // A layout whose items don't depend on the width answers -1, and then its ordinary size hint
    // is used. With content 900 high, the sheet gets 900 and the dialog 620.
    int height = layout()->heightForWidth(width);
    if (height <= 0)
        height = layout()->sizeHint().height();
    // A dialog stops at its maximum height, and its rows scroll.
    return m_inSheet ? height : std::min(height, kDialogMaxHeight);
}

QSize StartPrintJobPanel::sizeHint() const
{
    if (m_inSheet)
        return QWidget::sizeHint();
    // The height is worked out for the same width that is asked for. Wrapped texts need more
    // height when narrower, so the two must go together.
    return {kDialogMaxWidth, heightForWidth(kDialogMaxWidth)};
}

void StartPrintJobPanel::keyPressEvent(QKeyEvent *event)
{
    // Escape is consumed here even while a start runs and dismiss() does nothing, so it does not
    // travel on to a parent widget that might act on it.
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}

void StartPrintJobPanel::paintEvent(QPaintEvent *)
{
    if (m_inSheet)
        return; // the sheet's ground shows through
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kPage));
    // The half-unit inset keeps the 1-wide border sharp and within the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kStartPanelRadius, kStartPanelRadius);
}

} // namespace oz
