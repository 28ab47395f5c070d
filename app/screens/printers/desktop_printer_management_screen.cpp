/*
 * Shows the printer list as a grouped board or a floor plan, with a side panel for viewing,
 * editing or creating. The page's state lies in plain members: the holder's list and phase, copied
 * in by a listener, and the user's view, filter, search, selection, panel mode and busy printers.
 * render() derives the board, the panel and the geometry from them, so a handler changes the
 * members first and renders afterwards. Changes to printers go to the holder and come back through
 * the listener; the page does not edit its own copy.
 */
#include "screens/printers/desktop_printer_management_screen.h"

#include "components/progress_ring.h"
#include "components/toast/app_toast.h"
#include "core/theme/theme_tokens.h"
#include "providers/printer_provider.h"
#include "screens/printers/current_task_watches.h"
#include "screens/printers/printer_board_message.h"
#include "screens/printers/printer_board_toolbar.h"
#include "screens/printers/printer_board_view.h"
#include "screens/printers/printer_card_menu.h"
#include "screens/printers/printer_delete_dialog.h"
#include "screens/printers/printer_details_panel.h"
#include "screens/printers/printer_floor_plan_view.h"
#include "screens/printers/printer_form_panel.h"
#include "screens/printers/printer_grid_skeleton.h"
#include "screens/printers/printer_icons.h"
#include "screens/printers/printer_look.h"
#include "screens/printers/printer_side_panel.h"
#include "screens/printers/printer_top_bar.h"

#include <toolkit/async/context_destroyed.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>

#include <QPainter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace oz {
namespace {

// The creation without the record it answers: the page shows the holder's list, which holds it.
QCoro::Task<> awaited(QCoro::Task<Printer> creation)
{
    // The task is a by-value parameter, so it lives in this coroutine's frame for as long as the
    // wait lasts. An exception passes on to whoever awaits the result.
    co_await std::move(creation);
}

} // namespace

// Members are initialised in the order the class declares them, so m_ref, m_theme and m_model have
// to be declared ahead of the children built from them. The children use m_theme because the
// parameter has been moved from.
DesktopPrinterManagementScreen::DesktopPrinterManagementScreen(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_theme(std::move(theme))
    , m_topBar(new PrinterTopBar({.chooseView =
                                      [this](PrinterViewMode mode) {
                                          m_view = mode;
                                          render();
                                      },
                                  .add = [this] { openCreate(); }},
                                 m_theme, this))
    , m_content(new QWidget(this))
    , m_toolbar(new PrinterBoardToolbar({.chipTapped = [this](std::optional<PrinterGroup> group) { chooseChip(group); },
                                         .searchEdited =
                                             [this](const QString &text) {
                                                 m_searchText = text;
                                                 render();
                                             }},
                                        m_theme))
    , m_faces(new QStackedWidget)
    , m_model(new PrinterBoardModel([](const PrinterBoardEntry &entry) { return entry.key(); },
                                    [](const PrinterBoardEntry &entry) {
                                        return entry.isHeader() ? groupLabel(*entry.header) : displayName(entry.printer);
                                    },
                                    this))
    , m_board(new PrinterBoardView(m_model, m_theme))
    , m_errorView(new PrinterBoardMessage(QStringLiteral("loadError"),
                                          {.icon = printerIcons::kCloudOff,
                                           .title = kLoadFailed,
                                           .buttonLabel = QStringLiteral("Try again"),
                                           .buttonIcon = FormIcon::Refresh,
                                           .onButton = [this] { load(); }},
                                          m_theme))
    , m_noMatch(new PrinterBoardMessage(QStringLiteral("noMatch"),
                                        {.icon = printerIcons::kSearchOff,
                                         .title = QStringLiteral("No printers match"),
                                         .text = QStringLiteral("Try a different search or filter"),
                                         .buttonLabel = QStringLiteral("Clear filters"),
                                         .onButton = [this] { clearFilters(); }},
                                        m_theme))
    , m_noPrinters(new PrinterBoardMessage(QStringLiteral("noPrinters"),
                                           {.icon = printerIcons::kPrinter,
                                            .title = QStringLiteral("No printers yet"),
                                            .text = QStringLiteral("Add your first printer to start tracking it"),
                                            .buttonLabel = QStringLiteral("Add Printer"),
                                            .buttonRole = ButtonRole::primary,
                                            .buttonIcon = FormIcon::Plus,
                                            .onButton = [this] { openCreate(); }},
                                           m_theme))
    , m_floorPlan(new PrinterFloorPlanView({.select = [this](const QString &id) { select(id); },
                                            .persistPosition =
                                                [this](const QString &id, double x, double y) {
                                                    m_ref.notifier(printerNotifierProvider).updatePrinterPosition(id, x, y);
                                                }},
                                           m_theme))
    , m_floorLoading(new QWidget)
    , m_panel(new PrinterSidePanel(m_theme, this))
    , m_watches(new CurrentTaskWatches(m_ref, [this](const QString &) { render(); }, this))
{
    setObjectName(QStringLiteral("desktopPrinterManagementScreen"));
    m_floorLoading->setObjectName(QStringLiteral("floorPlanLoading"));
    auto *spinner = new QVBoxLayout(m_floorLoading);
    spinner->addWidget(new ProgressRing(colours::kPrimary, 2.5, 28, m_theme), 0, Qt::AlignCenter);
    // The casts give the braced list a single element type, which the loop needs to deduce it. The
    // skeleton is not among these faces: renderBoard() adds it when it is wanted.
    for (QWidget *face : {static_cast<QWidget *>(m_board), static_cast<QWidget *>(m_errorView), static_cast<QWidget *>(m_noMatch),
                          static_cast<QWidget *>(m_noPrinters), static_cast<QWidget *>(m_floorPlan), m_floorLoading})
        m_faces->addWidget(face);
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_toolbar);
    column->addWidget(m_faces, 1);
    // A card click goes to select(), which toggles, so clicking the card of the open view closes
    // the panel.
    connect(m_board, &PrinterBoardView::cardClicked, this, &DesktopPrinterManagementScreen::select);
    connect(m_board, &PrinterBoardView::menuRequested, this, &DesktopPrinterManagementScreen::showMenu);
    m_panel->hide();

    // Listened in step with the holder: the list a load brings is on the board in the turn the
    // load ends, so that no empty board shows in between.
    m_ref.listen(
        printerNotifierProvider, this,
        [this](const PrinterState &, const PrinterState &state) {
            // The watches follow the new list before the render, so that cards of new jobs can
            // already find their tasks. This also runs once during construction, which is why the
            // faces and the layout are set up above.
            m_printers = state.printers;
            m_phase = state.listPhase;
            m_watches->follow(m_printers);
            render();
        },
        {.fireImmediately = true});
    // The first load starts right after the page is built, so that its first frame is there.
    QTimer::singleShot(0, this, [this] { load(); });
}

DesktopPrinterManagementScreen::~DesktopPrinterManagementScreen() = default;

void DesktopPrinterManagementScreen::load()
{
    // The holder's list phase shows how the load goes, its failure included.
    tk::launch(this, m_ref.notifier(printerNotifierProvider).fetchPrinters(), [](std::exception_ptr) {});
}

// The printer is taken by value: the listener may replace m_printers during the wait, and a
// reference into it would dangle. A status the printer already has, or a printer with a change
// still in flight, ends the call without a request.
QCoro::Task<> DesktopPrinterManagementScreen::setStatus(Printer printer, PrinterStatus status)
{
    if (status == printer.status || m_busyIds.contains(printer.id))
        co_return;
    const QString name = displayName(printer);
    // Marked and rendered before the request goes out, so the card and the panel show the change
    // in flight and showMenu() refuses a menu meanwhile.
    m_busyIds.insert(printer.id);
    render();
    auto update = tk::guarded(this, m_ref.notifier(printerNotifierProvider).updatePrinter(printer.id, {.status = status}));
    const tk::ErrorHandler onFailure2 = [name](std::exception_ptr) {
        AppToast::error(QStringLiteral("Couldn't update ") + name + QStringLiteral(". Please try again."));
    };
    // The failure message comes from the handler, so only the success is left to report here. Both
    // toasts use the name the printer had when the change was asked for.
    const bool updated = co_await tk::guardedCall(std::move(update), onFailure2);
    if (updated)
        AppToast::success(name + QStringLiteral(" is now ") + statusLook(status).label);
    // Runs after a failure as well as a success; an id left behind would block every later status
    // change of this printer.
    m_busyIds.erase(printer.id);
    render();
}

// The deletion is handed to the dialog as a function, which captures copies of the holder's ref
// and the id and so does not reach into the page. The name is taken beforehand, since the record
// may be gone from the list by the time of the toast.
QCoro::Task<> DesktopPrinterManagementScreen::confirmDelete(Printer printer)
{
    const QString name = displayName(printer);
    tk::Ref ref = m_ref;
    const QString id = printer.id;
    auto asked = tk::guarded(this, confirmPrinterDelete(
                                       this, name, [ref, id] { return ref.notifier(printerNotifierProvider).deletePrinter(id); },
                                       m_theme));
    const bool deleted = co_await asked;
    if (!deleted)
        co_return;
    // Compared only after the wait: the panel closes if it is still on the deleted printer, and a
    // selection made for another one stays.
    if (m_selectedId == id)
        close();
    AppToast::success(name + QStringLiteral(" deleted"));
}

// Toggles the view. Clicking A opens it and clicking A again closes it; a click on B moves the
// panel to B. While A is being edited, a click on A is not a toggle but goes back to its view.
void DesktopPrinterManagementScreen::select(const QString &printerId)
{
    if (m_selectedId == printerId && m_panelMode == PanelMode::view) {
        close();
        return;
    }
    m_selectedId = printerId;
    m_panelMode = PanelMode::view;
    render();
}

// With the selection cleared no card stays marked, and panelContent() finds no printer, so the
// form starts without a record.
void DesktopPrinterManagementScreen::openCreate()
{
    m_selectedId.reset();
    m_panelMode = PanelMode::create;
    render();
}

void DesktopPrinterManagementScreen::openEdit(const QString &printerId)
{
    m_selectedId = printerId;
    m_panelMode = PanelMode::edit;
    render();
}

// The selection is kept, so leaving the edit form leads to the view of the same printer.
void DesktopPrinterManagementScreen::backToView()
{
    m_panelMode = PanelMode::view;
    render();
}

void DesktopPrinterManagementScreen::close()
{
    m_selectedId.reset();
    m_panelMode = PanelMode::none;
    render();
}

// Tapping the active chip takes the filter off, another chip replaces it, and a chip without a
// group always clears it.
void DesktopPrinterManagementScreen::chooseChip(std::optional<PrinterGroup> group)
{
    m_filter = group && m_filter == group ? std::nullopt : group;
    render();
}

void DesktopPrinterManagementScreen::clearFilters()
{
    // Reset ahead of the search, so the render that clearSearch() sets off no longer sees the old
    // filter.
    m_filter.reset();
    m_toolbar->clearSearch(); // reports the empty text, which renders
    render();
}

// Serves the card menu and the panel's delete button. Actions that stand for a status are taken
// out first through statusOf(), so the switch deals only with the rest. The printer is looked up
// by id at this moment, and an action on one that has left the list does nothing.
void DesktopPrinterManagementScreen::onCardAction(const QString &printerId, CardAction action)
{
    const Printer *printer = printerWith(printerId);
    if (!printer)
        return;
    if (const std::optional<PrinterStatus> status = statusOf(action)) {
        tk::launch(this, setStatus(*printer, *status));
        return;
    }
    switch (action) {
    case CardAction::view:
        // Set directly rather than through select(), which would close the panel if this printer's
        // view were already open.
        m_selectedId = printerId;
        m_panelMode = PanelMode::view;
        render();
        return;
    case CardAction::edit:
        openEdit(printerId);
        return;
    case CardAction::deletePrinter:
        tk::launch(this, confirmDelete(*printer));
        return;
    default:
        return;
    }
}

void DesktopPrinterManagementScreen::showMenu(const QString &printerId, const QRect &button)
{
    const Printer *printer = printerWith(printerId);
    if (!printer || m_busyIds.contains(printerId))
        return;
    // An earlier menu is dismissed first, so that two are not open side by side. The new one's
    // handler keeps the id and not the pointer, as the list may be replaced while the menu is
    // open.
    if (m_menu)
        m_menu->dismiss();
    m_menu = openPrinterCardMenu(m_board->viewport(), button, printerMenuItems(*printer),
                                 [this, printerId](CardAction action) { onCardAction(printerId, action); }, m_theme);
}

// The pointer leads into m_printers and is good only until the listener assigns the next list, so
// it must not be kept across a wait or in a callback.
const Printer *DesktopPrinterManagementScreen::printerWith(const QString &id) const
{
    const auto found = std::ranges::find(m_printers, id, &Printer::id);
    return found == m_printers.end() ? nullptr : &*found;
}

const Printer *DesktopPrinterManagementScreen::selectedPrinter() const
{
    return m_selectedId ? printerWith(*m_selectedId) : nullptr;
}

DesktopPrinterManagementScreen::PanelMode DesktopPrinterManagementScreen::shownPanel() const
{
    // A view or form of a printer that is not (or no longer) in the list shows no panel; the
    // choice stays, so the panel comes back with the printer.
    if ((m_panelMode == PanelMode::view || m_panelMode == PanelMode::edit) && !selectedPrinter())
        return PanelMode::none;
    return m_panelMode;
}

// Names what the panel shows, so renderPanel() can tell new content from a mere update. Printer p1
// gives "view-p1" and then "edit-p1", two different contents, while a changed record of p1 leaves
// the key as it is. The selection can be dereferenced here because shownPanel() reports a view or
// form only for a printer found in the list.
QString DesktopPrinterManagementScreen::panelKey() const
{
    switch (shownPanel()) {
    case PanelMode::create:
        return QStringLiteral("create");
    case PanelMode::edit:
        return QStringLiteral("edit-") + *m_selectedId;
    case PanelMode::view:
        return QStringLiteral("view-") + *m_selectedId;
    case PanelMode::none:
        break;
    }
    return {};
}

const std::vector<PrinterBoardEntry> &DesktopPrinterManagementScreen::entries() const
{
    return m_model->rows();
}

int DesktopPrinterManagementScreen::watchedTasks() const
{
    return m_watches->watchCount();
}

void DesktopPrinterManagementScreen::render()
{
    // Worked out first, since the top bar, the board, the panel and the placement below all read
    // it.
    m_compact = isCompactWidth(width());
    m_topBar->render(m_view, m_compact);
    renderBoard();
    renderPanel();
    placeAreas();
}

void DesktopPrinterManagementScreen::renderBoard()
{
    m_toolbar->setVisible(m_view == PrinterViewMode::list);
    if (m_view == PrinterViewMode::floorPlan) {
        // Deleting the widget also takes it out of the stack, and deleting null does nothing.
        // m_skeleton has to read as null afterwards, because the skeleton case below creates a new
        // one only then.
        delete m_skeleton;
        // The floor shows no error view: after a failed first load it is an empty floor.
        if (m_phase.isPending() && m_printers.empty()) {
            // Only a load with nothing to show yet gets the ring; a reload keeps the floor with
            // the printers already held.
            m_faces->setCurrentWidget(m_floorLoading);
            return;
        }
        m_floorPlan->render(m_printers, m_selectedId);
        m_faces->setCurrentWidget(m_floorPlan);
        return;
    }
    // The typed text is kept as it is and turned into a key at each render, and the same key
    // serves the grouping and the choice of the face.
    const QString key = searchKey(m_searchText);
    const PrinterBoard board = printerBoard(m_printers, key, m_filter);
    m_face = boardFace(board, m_phase.isPending(), m_phase.isFailed(), m_printers.empty(), key, m_filter);
    m_toolbar->render(board, m_filter, m_compact);
    m_board->setCompact(m_compact);

    std::vector<PrinterBoardEntry> entries;
    // Groups are flattened into one row list, each header followed by its printers. Two groups of
    // 2 and 1 printers give five rows, with headers at indexes 0 and 3 that carry the counts 2 and
    // 1.
    for (const PrinterBoardGroup &group : board.groups) {
        entries.push_back({.header = group.group, .count = int(group.printers.size())});
        for (const Printer &printer : group.printers)
            entries.push_back({.printer = printer,
                               .task = m_watches->taskOf(printer.id),
                               .selected = m_selectedId == printer.id,
                               .busy = m_busyIds.contains(printer.id)});
    }
    // Set whichever face is chosen below, so entries() matches the current filter even while a
    // message covers the board.
    m_model->setRows(std::move(entries));

    if (m_face != BoardFace::skeleton)
        delete m_skeleton;
    switch (m_face) {
    case BoardFace::skeleton:
        // Built on the first render that needs it and reused by the following ones, so repeated
        // renders during a load do not pile up skeletons in the stack.
        if (!m_skeleton) {
            m_skeleton = new PrinterGridSkeleton(m_theme);
            m_faces->addWidget(m_skeleton);
        }
        m_faces->setCurrentWidget(m_skeleton);
        break;
    case BoardFace::error:
        m_faces->setCurrentWidget(m_errorView);
        break;
    case BoardFace::groups:
        m_faces->setCurrentWidget(m_board);
        break;
    case BoardFace::noMatch:
        m_faces->setCurrentWidget(m_noMatch);
        break;
    case BoardFace::noPrinters:
        m_faces->setCurrentWidget(m_noPrinters);
        break;
    }
}

// Builds new content for the panel, or null when none is to show. The view case dereferences the
// printer without a check, so the mode has to come from shownPanel(), which allows a view only
// with a printer in the list.
QWidget *DesktopPrinterManagementScreen::panelContent(PanelMode mode, const Printer *printer)
{
    const QString key = panelKey();
    tk::Ref ref = m_ref;
    switch (mode) {
    case PanelMode::create:
    case PanelMode::edit: {
        // Cancelling and saving leave the same way: a creation closes the panel, an edit returns
        // to the view. The mode is captured because m_panelMode may differ by the time this runs.
        const auto leave = [this, mode] { mode == PanelMode::create ? close() : backToView(); };
        return new PrinterFormPanel(
            key, printer ? std::optional(*printer) : std::nullopt, m_compact,
            {.onCancel = leave,
             .onSaved = leave,
             .create = [ref](PrinterRepo::NewPrinter fields) { return awaited(ref.notifier(printerNotifierProvider).createPrinter(std::move(fields))); },
             .update = [ref](QString id, PrinterRepo::PrinterChanges changes) {
                 return ref.notifier(printerNotifierProvider).updatePrinter(std::move(id), std::move(changes));
             }},
            m_theme);
    }
    case PanelMode::view: {
        // Copied because the callbacks live longer than the pointer, which the next list makes
        // invalid.
        const QString id = printer->id;
        return new PrinterDetailsPanel(key, m_compact,
                                       {.onClose = [this] { close(); },
                                        .onEdit = [this, id] { openEdit(id); },
                                        .onDelete = [this, id] { onCardAction(id, CardAction::deletePrinter); },
                                        .onStatusChange =
                                            [this, id](PrinterStatus status) {
                                                // The record is fetched again at the moment of the
                                                // choice, so setStatus() compares with the current
                                                // status, and a printer gone by then is skipped.
                                                if (const Printer *shown = printerWith(id))
                                                    tk::launch(this, setStatus(*shown, status));
                                            }},
                                       m_theme);
    }
    case PanelMode::none:
        break;
    }
    return nullptr;
}

void DesktopPrinterManagementScreen::renderPanel()
{
    const PanelMode mode = shownPanel();
    m_panel->setCompact(m_compact);
    // Content is replaced only when the key changes. Rebuilding it at each render would throw away
    // a form being filled in whenever a task event or a resize comes.
    if (m_panel->key() != panelKey())
        m_panel->showContent(panelContent(mode, selectedPrinter()));
    m_panel->setVisible(mode != PanelMode::none);
    // The same panel follows the printer's record, its task and its status change in flight.
    const Printer *printer = selectedPrinter();
    // A creation has no printer, so its form is left alone from here on.
    if (!printer)
        return;
    // Which kind of content is up is asked of the widget itself, and each kind takes its own
    // update.
    if (auto *details = qobject_cast<PrinterDetailsPanel *>(m_panel->content()))
        details->render(*printer, m_watches->taskOf(printer->id), m_busyIds.contains(printer->id));
    else if (auto *form = qobject_cast<PrinterFormPanel *>(m_panel->content()))
        form->setPrinter(*printer);
}

void DesktopPrinterManagementScreen::placeAreas()
{
    // The height is kept from going negative when the window is lower than the top bar.
    const QRect area(0, PrinterTopBar::kHeight, width(), std::max(0, height() - PrinterTopBar::kHeight));
    m_topBar->setGeometry(0, 0, width(), PrinterTopBar::kHeight);
    const bool panelShown = shownPanel() != PanelMode::none;
    // In compact width the panel gets the whole area and covers the content instead of narrowing
    // it.
    if (m_compact || !panelShown) {
        m_content->setGeometry(area);
        m_panel->setGeometry(area);
    } else {
        // QRect::right() is the last pixel inside, hence the 1 added: at a width of 1200 it is
        // 1199, and the panel's left edge falls at 1200 less kWidth. The content ends exactly
        // there, while the panel widget starts kShadowRoom earlier and overlaps it.
        const int panelLeft = area.right() + 1 - PrinterSidePanel::kWidth;
        m_content->setGeometry(area.adjusted(0, 0, -PrinterSidePanel::kWidth, 0));
        m_panel->setGeometry(panelLeft - PrinterSidePanel::kShadowRoom, area.top(), PrinterSidePanel::kWidth + PrinterSidePanel::kShadowRoom,
                             area.height());
    }
    // Keeps the panel above the content, both for its overlapping strip and when it covers the
    // whole area.
    m_panel->raise();
}

void DesktopPrinterManagementScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A full render and not just a new placement, because the width decides whether the page is
    // compact, which changes the bar, the board and the panel too.
    render();
}

void DesktopPrinterManagementScreen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kPage));
}

} // namespace oz
