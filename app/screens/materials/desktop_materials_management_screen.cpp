/*
 * Runs the materials workspace: a filtered, sortable table with a panel for details, editing or
 * creating, beside it on wide windows and over the whole page on narrow ones. The view state sits
 * in m_state; most callbacks derive a new state and pass it to setState, which renders everything
 * again. The provider's listener takes the same path after replacing m_materials and m_phase.
 * render settles the state and the layout first, then fills the header and toolbar, picks the face
 * of the body, updates the panel and finally places the geometry. Deleting and receiving stock run
 * as coroutines tied to the page.
 */
#include "screens/materials/desktop_materials_management_screen.h"

#include "components/confirm_dialog.h"
#include "components/motion_curves.h"
#include "components/toast/app_toast.h"
#include "core/theme/theme_tokens.h"
#include "providers/material_provider.h"
#include "screens/materials/desktop_csv_import.h"
#include "screens/materials/material_detail_panel.h"
#include "screens/materials/material_icons.h"
#include "screens/materials/material_create_panel.h"
#include "screens/materials/material_edit_panel.h"
#include "screens/materials/material_side_drawer.h"
#include "screens/materials/materials_message.h"
#include "screens/materials/materials_page_header.h"
#include "screens/materials/materials_skeleton.h"
#include "screens/materials/materials_table.h"
#include "screens/materials/materials_toolbar.h"
#include "screens/materials/mobile_drawer_scope.h"
#include "screens/materials/stock_adjust_dialog.h"

#include <toolkit/async/context_destroyed.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>
#include <toolkit/navigation/unsaved_work.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QKeyEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <stdexcept>

namespace oz {

DesktopMaterialsManagementScreen::DesktopMaterialsManagementScreen(tk::Ref ref, std::function<void()> onOpenReports, ScreenTheme theme,
                                                                   QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_onOpenReports(std::move(onOpenReports))
    , m_theme(std::move(theme))
    , m_header(new MaterialsPageHeader({.reports =
                                            [this] {
                                                // The handler may be left empty by the page's maker,
                                                // and calling an empty std::function throws.
                                                if (m_onOpenReports)
                                                    m_onOpenReports();
                                            },
                                        .importCsv = [this] { DesktopCsvImport::showImportDialog(this, m_ref, m_theme); },
                                        .add = [this] { setState(m_state.openCreate()); }},
                                       m_theme))
    , m_toolbar(new MaterialsToolbar({.stockChosen =
                                          [this](std::optional<Stock> stock) {
                                              // The change is made on a copy, so that m_state is
                                              // replaced and rendered in one go by setState.
                                              MaterialsViewState next = m_state;
                                              next.filters.stock = stock;
                                              setState(std::move(next));
                                          },
                                      .typeChosen =
                                          [this](std::optional<MeasureType> type) {
                                              MaterialsViewState next = m_state;
                                              next.filters.type = type;
                                              setState(std::move(next));
                                          },
                                      .searchEdited =
                                          [this](const QString &text) {
                                              MaterialsViewState next = m_state;
                                              next.filters.search = text;
                                              setState(std::move(next));
                                          }},
                                     m_theme))
    , m_body(new QWidget)
    , m_faces(new QStackedWidget(m_body))
    , m_skeleton(new MaterialsSkeleton(m_theme))
    , m_table(new MaterialsTable({.sort = [this](MaterialSortKey key) { setState(m_state.onSort(key)); },
                                  .clearFilters = [this] { setState(m_state.clearFilters()); },
                                  .select = [this](const MaterialModel &material) { setState(m_state.selectMaterial(material)); },
                                  .edit = [this](const MaterialModel &material) { setState(m_state.editMaterial(material)); },
                                  .receive = [this](const MaterialModel &material) { showQuickStockInDialog(material); }},
                                 m_theme))
    , m_empty(new MaterialsMessage(QStringLiteral("noMaterials"),
                                   {.icon = materialIcons::kCube,
                                    .title = QStringLiteral("No materials yet"),
                                    .text = QStringLiteral("Add a material or import a CSV to get started"),
                                    .buttonLabel = QStringLiteral("Add material"),
                                    .buttonRole = ButtonRole::primary,
                                    .buttonIcon = FormIcon::Plus,
                                    .onButton = [this] { setState(m_state.openCreate()); }},
                                   m_theme))
    , m_noMatch(new MaterialsMessage(QStringLiteral("noMatch"),
                                     {.icon = materialIcons::kFilterOff,
                                      .title = QStringLiteral("No matching materials"),
                                      .text = QStringLiteral("Try a different search or filter"),
                                      .buttonLabel = QStringLiteral("Clear filters"),
                                      .onButton = [this] { setState(m_state.clearFilters()); }},
                                     m_theme))
    , m_error(new MaterialsMessage(QStringLiteral("loadError"),
                                   {.icon = materialIcons::kCloudOff,
                                    .title = kLoadFailed,
                                    .text = QStringLiteral("Check your connection and try again"),
                                    .buttonLabel = QStringLiteral("Try again"),
                                    .buttonIcon = FormIcon::Refresh,
                                    .onButton = [this] { load(); }},
                                   m_theme))
    , m_drawer(new MaterialSideDrawer(m_theme, m_body))
    , m_phoneDrawer(new QWidget(this))
    , m_phoneSlide(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("desktopMaterialsManagementScreen"));
    // The casts give the list one element type, which the loop needs. The order in which the faces
    // are added does not matter, because renderContent selects them by pointer.
    for (QWidget *face : {static_cast<QWidget *>(m_skeleton), static_cast<QWidget *>(m_table), static_cast<QWidget *>(m_empty),
                          static_cast<QWidget *>(m_noMatch), static_cast<QWidget *>(m_error)})
        m_faces->addWidget(face);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_header);
    column->addWidget(m_toolbar);
    column->addWidget(m_body, 1);
    m_drawer->hide();
    // Each new width of the side drawer divides the body again between the faces and the drawer.
    connect(m_drawer, &MaterialSideDrawer::widthChanged, this, [this] { placeBody(); });

    // The phone drawer: a white page over the whole workspace, sliding in from the right.
    m_phoneDrawer->setObjectName(QStringLiteral("phoneDrawer"));
    m_phoneDrawer->setAutoFillBackground(true);
    markMobileDrawer(m_phoneDrawer);
    // The layout stays empty until renderDrawer puts a panel into it.
    new QVBoxLayout(m_phoneDrawer);
    m_phoneDrawer->layout()->setContentsMargins(0, 0, 0, 0);
    m_phoneDrawer->hide();
    // The animation runs from 0 to 1 for both directions; m_phoneOpening tells placeBody which way
    // to read it.
    m_phoneSlide->setDuration(kPhoneSlideMs);
    m_phoneSlide->setStartValue(0.0);
    m_phoneSlide->setEndValue(1.0);
    connect(m_phoneSlide, &QVariantAnimation::valueChanged, this, [this] { placeBody(); });
    // The panel is kept while the drawer slides out, so that it stays visible on the way, and goes
    // only at the end. Qt emits finished only when the animation runs to its end, so the stop()
    // calls elsewhere do not come through here.
    connect(m_phoneSlide, &QVariantAnimation::finished, this, [this] {
        if (!m_phoneOpening) {
            m_phoneDrawer->hide();
            // m_phonePanel is a guarded pointer and turns null by itself when the panel is
            // deleted, so panel() then answers null.
            delete m_phonePanel;
        }
    });
    // The mouse's back button reaches the navigator through an application filter; this one,
    // made after it, is asked first.
    qApp->installEventFilter(this);

    // The listener fires at once and renders inside the constructor, which is why the widgets,
    // layouts and connections above have to be ready first.
    m_ref.listen(
        materialNotifierProvider, this,
        [this](const MaterialState &, const MaterialState &state) {
            m_materials = state.materials;
            m_phase = state.listPhase;
            render();
        },
        {.fireImmediately = true});
    // The first load starts right after the page is built, so that its first frame is there.
    QTimer::singleShot(0, this, [this] { load(); });
}

DesktopMaterialsManagementScreen::~DesktopMaterialsManagementScreen() = default;

void DesktopMaterialsManagementScreen::load()
{
    // Serves both the first load and "Try again"; the outcome comes back through the provider's
    // listener, not from here.
    tk::launch(this, m_ref.notifier(materialNotifierProvider).fetchMaterials());
}

QCoro::Task<> DesktopMaterialsManagementScreen::deleteSelected()
{
    if (!m_state.selected)
        co_return;
    // The id and the name are copied before the dialog is awaited, because a reload or another
    // choice can change the selection while the question is open.
    const QString id = m_state.selected->id.value_or(QString());
    const QString name = m_state.selected->name();
    auto asked = tk::guarded(this, confirm(this, {.title = QStringLiteral("Delete Material"),
                                                  .message = QStringLiteral("Are you sure you want to delete \"") + name
                                                             + QStringLiteral("\"? This action cannot be undone."),
                                                  .confirmLabel = QStringLiteral("Delete"),
                                                  .destructive = true,
                                                  .titleIcon = materialIcons::kWarning,
                                                  .barrier = colours::elevation::kBarrier}));
    const bool sure = co_await asked;
    if (!sure)
        co_return;
    // The panel closes before the deletion starts, so it no longer shows a material that is about
    // to go. After a failure it stays closed, and the toast names the material.
    setState(m_state.closePanel());
    auto deletion = tk::guarded(this, m_ref.notifier(materialNotifierProvider).deleteAndReload(id));
    const tk::ErrorHandler onFailure = [name](std::exception_ptr) {
        AppToast::error(QStringLiteral("Couldn't delete ") + name + QStringLiteral(". Please try again."));
    };
    // A failure is turned into the error toast by onFailure, and the success toast is shown only
    // for a true result.
    const bool deleted = co_await tk::guardedCall(std::move(deletion), onFailure);
    if (deleted)
        AppToast::success(kDeleted);
}

void DesktopMaterialsManagementScreen::showDeleteDialog()
{
    tk::launch(this, deleteSelected());
}

void DesktopMaterialsManagementScreen::showQuickStockInDialog(const MaterialModel &material)
{
    // The dialog's callback can be called after this page is gone, so it holds a guarded pointer
    // instead of this.
    const QPointer<DesktopMaterialsManagementScreen> self(this);
    (void)StockDialogShell::open(this, new StockAdjustDialog(
                                           material,
                                           [self, material](double quantity, std::optional<QString> notes) {
                                               // Throwing, rather than returning quietly, lets the
                                               // dialog see that the stock was not received.
                                               if (!self)
                                                   throw std::runtime_error("The materials have closed");
                                               return self->receiveFromRow(material, quantity, std::move(notes));
                                           },
                                           m_theme));
}

// The parameters are taken by value because the coroutine goes on after its caller's arguments may
// have gone; references could dangle after the first wait.
QCoro::Task<> DesktopMaterialsManagementScreen::receiveFromRow(MaterialModel material, double quantity, std::optional<QString> notes)
{
    // An exception at the await leaves through the returned task to the dialog's callback, and the
    // toast is skipped.
    auto receipt =
        tk::guarded(this, m_ref.notifier(materialNotifierProvider).stockInAndReload(material.id.value_or(QString()), quantity, std::move(notes)));
    (void)co_await receipt;
    AppToast::show(QStringLiteral("Batch received"), ToastTone::success,
                   {.icon = ToastIcon::addCircle, .subtitle = fmtStock(quantity) + QLatin1Char(' ') + material.unitShort() + QStringLiteral(" added")});
}

void DesktopMaterialsManagementScreen::setState(MaterialsViewState next)
{
    // The new state comes by value, so a caller may derive it from m_state itself. It has to be in
    // place before render, which reads nothing but the members.
    m_state = std::move(next);
    render();
}

bool DesktopMaterialsManagementScreen::takeBack()
{
    // Back is handled only in the phone layout and only when the state has a step to go back to;
    // otherwise the key or button is left to others.
    if (!m_compact || !m_state.back())
        return false;
    // The step may run much later, after a question about unsaved input. It therefore checks that
    // the page still lives and works out the next state from m_state as it is then, not as it was
    // when back was pressed.
    const auto stepBack = [screen = QPointer<DesktopMaterialsManagementScreen>(this)] {
        if (!screen)
            return;
        if (std::optional<MaterialsViewState> next = screen->m_state.back())
            screen->setState(std::move(*next));
    };
    // The step drops the panel shown, once what was typed in it is saved or let go.
    if (QWidget *shown = panel())
        tk::leaveThen(shown, stepBack);
    else
        stepBack();
    // True means that the press was taken up, not that the step was made: the answer comes before
    // a question about unsaved input is settled.
    return true;
}

void DesktopMaterialsManagementScreen::keyPressEvent(QKeyEvent *event)
{
    // Keys not taken here go to the base class, which ignores them so that they can travel on to
    // the parent widgets.
    if (tk::Navigator::isBackKey(*event) && takeBack()) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool DesktopMaterialsManagementScreen::eventFilter(QObject *watched, QEvent *event)
{
    // This filter sits on the application and sees the events of all objects in its thread, so the
    // body's resizes arrive here as well. Returning false lets the body handle its own resize.
    if (watched == m_body && event->type() == QEvent::Resize) {
        placeBody();
        return false;
    }
    // The type tests have to come before the casts below. Qt also delivers a click to the native
    // window object, which is not a widget; that delivery is passed over.
    if ((event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease) || !watched->isWidgetType())
        return false;
    // With the drawer closed or the wide layout shown, the back button is left to the navigator.
    if (static_cast<QMouseEvent *>(event)->button() != Qt::BackButton || !m_compact || !m_state.drawerOpen())
        return false;
    auto *target = static_cast<QWidget *>(watched);
    // Clicks in other windows or outside this page are not its business, even while its drawer is
    // open.
    if (target != this && !isAncestorOf(target))
        return false;
    // The step is made on the release, so that a click counts once, although the press is consumed
    // as well.
    if (event->type() == QEvent::MouseButtonRelease)
        takeBack();
    // Consuming both press and release keeps the navigator from also leaving the page for the same
    // click.
    return true;
}

void DesktopMaterialsManagementScreen::render()
{
    // The state is first brought into line with the materials now held, because the filters, the
    // selection and the panel key used below are read from it.
    m_state = m_state.keptCurrent(m_materials);
    // The width of the window decides, not that of this page, which may be narrower. A width of
    // exactly kPhoneWidth still counts as a phone.
    const bool compact = window()->width() <= kPhoneWidth;
    if (compact != m_compact) {
        // The panel moves between the side drawer and the phone drawer: it is made afresh.
        m_compact = compact;
        // Without a remembered key, renderDrawer takes an open panel for a new one and builds it
        // in the other drawer. Both drawers are emptied here, so no panel remains in the one left
        // behind.
        m_panelKey.clear();
        m_drawer->render(false, nullptr);
        m_drawer->finish();
        m_phoneSlide->stop();
        m_phoneOpening = false;
        m_phoneDrawer->hide();
        delete m_phonePanel;
    }
    // The visible rows are worked out before renderContent, which chooses the face by whether any
    // are left.
    m_visible = visibleMaterials(m_materials, m_state.filters, m_state.sort);
    m_header->render(int(m_materials.size()), m_compact);
    const std::vector<MeasureType> options = typeOptions(m_materials);
    const std::optional<MeasureType> type = m_state.filters.type;
    // The toolbar gets the counts and type options of all held materials, not of the filtered
    // ones. A chosen type that no held material offers any more is passed as none, while the
    // filter in m_state stays as it is.
    m_toolbar->render({.counts = stockCounts(m_materials),
                       .stock = m_state.filters.stock,
                       .typeOptions = options,
                       .shownType = type && std::ranges::find(options, *type) != options.end() ? type : std::nullopt,
                       .search = m_state.filters.search,
                       .compact = m_compact});
    renderContent();
    renderDrawer();
    // The geometry comes last, because it depends on the layout and on the drawer states set just
    // before.
    placeBody();
}

void DesktopMaterialsManagementScreen::renderContent()
{
    // With nothing held, a pending load wins over a failure, and a failure over the filters. With
    // materials held the phase is ignored, so the table stays up during a reload and after a
    // failed one.
    const bool filtered = isFiltered(m_state.filters);
    // A failure deserves "Try again" only when it left nothing to show.
    if (m_materials.empty())
        m_face = m_phase.isPending() ? Face::skeleton
                 : m_phase.isFailed() ? Face::loadError
                 : filtered           ? Face::noMatch
                                      : Face::empty;
    else
        m_face = !m_visible.empty() ? Face::table : filtered ? Face::noMatch : Face::empty;
    m_skeleton->setCompact(m_compact);
    // The table is filled only when it is the face shown; while another face is up it keeps its
    // earlier rows, and the next switch to it renders it anew.
    if (m_face == Face::table)
        m_table->render({.visible = m_visible,
                         .total = int(m_materials.size()),
                         .selectedId = m_state.selected ? m_state.selected->id : std::nullopt,
                         .sort = m_state.sort,
                         .filtered = filtered,
                         .compact = m_compact});
    // The array is indexed by the value of m_face, so its order has to follow that of the Face
    // enumeration; a new face needs its place in both.
    QWidget *faces[] = {m_skeleton, m_table, m_empty, m_noMatch, m_error};
    m_faces->setCurrentWidget(faces[int(m_face)]);
}

QWidget *DesktopMaterialsManagementScreen::buildPanel()
{
    // The panel is made without a parent; renderDrawer then hands it to the side drawer or to the
    // phone drawer's layout. Only closed gives null.
    switch (m_state.drawerMode()) {
    case DrawerMode::closed:
        return nullptr;
    case DrawerMode::create:
        return new MaterialCreatePanel(m_ref,
                                       {.onClose = [this] { setState(m_state.closePanel()); },
                                        .onSaved = [this] { setState(m_state.closePanel()); }},
                                       m_theme);
    case DrawerMode::edit:
        // Edit and details mode dereference the selection, so the state must not report either
        // without a selected material. Closing or saving an edit returns to the details, whereas
        // the create panel closes altogether.
        return new MaterialEditPanel(m_ref, *m_state.selected,
                                     {.onClose = [this] { setState(m_state.backToDetails()); },
                                      .onSaved = [this] { setState(m_state.backToDetails()); },
                                      .onDelete = [this] { showDeleteDialog(); }},
                                     m_theme);
    case DrawerMode::details:
        break;
    }
    // The details panel is made after the switch, so the function has a return on this path too. A
    // stock change only renders again, without a change of state.
    return new MaterialDetailPanel(m_ref, *m_state.selected,
                                   {.onClose = [this] { setState(m_state.closePanel()); },
                                    .onStockChanged = [this] { render(); },
                                    .onEdit = [this] { setState(m_state.editMaterial(*m_state.selected)); }},
                                   m_theme);
}

void DesktopMaterialsManagementScreen::renderDrawer()
{
    // The key tells whether the panel on show still fits the state: an equal key keeps the widget
    // and what was typed in it, a different one calls for a new panel.
    const QString key = m_state.panelKey();
    const bool open = m_state.drawerOpen();
    // A panel of another key is a fresh panel: no inner state crosses materials or modes.
    QWidget *fresh = key != m_panelKey && open ? buildPanel() : nullptr;
    if (!fresh && open && m_state.selected) {
        // The same material's panel follows its reloaded copy.
        if (auto *details = qobject_cast<MaterialDetailPanel *>(panel()))
            details->showMaterial(*m_state.selected);
        else if (auto *edit = qobject_cast<MaterialEditPanel *>(panel()))
            edit->showMaterial(*m_state.selected);
    }
    // Closing forgets the key, so opening the same material again builds a new panel instead of
    // relying on one that may be gone.
    m_panelKey = open ? key : QString();
    if (!m_compact) {
        // A null fresh means that no new panel was built on this pass, because the key is
        // unchanged or the drawer is closed.
        m_drawer->render(open, fresh);
        return;
    }
    if (fresh) {
        delete m_phonePanel;
        m_phonePanel = fresh;
        m_phoneDrawer->layout()->addWidget(fresh);
        fresh->show();
    }
    // Nothing has to move when the drawer is already opening or open, or already closing or
    // closed. Going from details to edit thus swaps the panel without sliding the page in again.
    if (open == m_phoneOpening && (open ? m_phoneDrawer->isVisible() : true))
        return;
    // A drawer that is not on show needs no slide to close.
    if (!open && !m_phoneDrawer->isVisible())
        return;
    m_phoneOpening = open;
    // start() does nothing on a running animation, so a slide under way is stopped first. The new
    // one begins at 0 in the direction set above.
    m_phoneSlide->stop();
    m_phoneDrawer->show();
    m_phoneDrawer->raise();
    m_phoneSlide->start();
}

void DesktopMaterialsManagementScreen::placeBody()
{
    // In the phone layout the side drawer takes no width, and the faces fill the whole body.
    const int shown = m_compact ? 0 : m_drawer->shownWidth();
    const QRect area = m_body->rect();
    // The clamp keeps the width from going negative when the drawer is wider than the body. With a
    // body of 1,200 and 400 of the drawer shown, the faces get 800.
    m_faces->setGeometry(0, 0, std::max(0, area.width() - shown), area.height());
    m_drawer->setVisible(shown > 0);
    // The drawer starts kShadowRoom to the left of its shown part and is wider by the same amount,
    // so that strip lies over the faces; raise() below keeps it on top.
    m_drawer->setGeometry(area.width() - shown - MaterialSideDrawer::kShadowRoom, 0, shown + MaterialSideDrawer::kShadowRoom, area.height());
    m_drawer->raise();
    if (m_phoneDrawer->isVisible()) {
        // In from the right edge easing out, out to it easing in.
        const qreal t = m_phoneSlide->state() == QAbstractAnimation::Running ? m_phoneSlide->currentValue().toDouble() : 1.0;
        // The offset is the share of the page's width by which the drawer is moved right. Halfway
        // through closing, InCubic gives 0.125, so on a page 400 wide it stands at 50; at the end
        // it is 1 and the drawer is outside. At rest t is 1, which puts an open drawer at 0.
        const qreal offset = m_phoneOpening ? 1.0 - motion::easeOutCubic(t) : QEasingCurve(QEasingCurve::InCubic).valueForProgress(t);
        m_phoneDrawer->setGeometry(qRound(width() * offset), 0, width(), height());
    }
}

void DesktopMaterialsManagementScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only crossing the phone width needs the full render, which rebuilds the panel for the other
    // drawer; other resizes just move what is there.
    if ((window()->width() <= kPhoneWidth) != m_compact)
        render();
    else
        placeBody();
}

void DesktopMaterialsManagementScreen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
}

QWidget *DesktopMaterialsManagementScreen::panel() const
{
    // The panel lives in one drawer or the other depending on the layout. The answer can be null,
    // so callers have to test it; qobject_cast in renderDrawer accepts null.
    return m_compact ? m_phonePanel.data() : m_drawer->child();
}

} // namespace oz
