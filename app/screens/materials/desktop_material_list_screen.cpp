/*
 * Shows the loaded materials in a read-only list that follows the material provider. The
 * provider's listener is the one place that fills the row model and switches the busy overlay, so
 * refresh only has to ask the notifier to fetch. The export waits for the transactions to load,
 * reads them back from the provider and passes their barcodes on to the export route. Signing out
 * first asks about unsaved work in the window, then ends the session and goes to the login route.
 */
#include "screens/materials/desktop_material_list_screen.h"

#include "components/busy_overlay.h"
#include "components/role_button.h"
#include "components/slim_scroll_area.h"
#include "core/app_routes/app_routes.h"
#include "core/args/export_barcodes_args.h"
#include "core/theme/theme_tokens.h"
#include "notifiers/material_notifier.h"
#include "providers/material_provider.h"
#include "providers/session_provider.h"
#include "screens/materials/material_list_row_delegate.h"
#include "screens/materials/material_table_model.h"
#include "screens/materials/stock_icons.h"
#include "screens/materials/stock_page_bar.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/unsaved_work.h>

#include <QListView>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace oz {

DesktopMaterialListScreen::DesktopMaterialListScreen(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_theme(std::move(theme))
    , m_rows(new MaterialTableModel(this))
    , m_table(new QListView)
{
    setObjectName(QStringLiteral("desktopMaterialListScreen"));
    auto *signOut = new RoleButton(QStringLiteral("signOutButton"), QStringLiteral("Sign Out"), ButtonRole::ghost, m_theme);
    signOut->setButtonSize(ButtonSize::small);
    connect(signOut, &QAbstractButton::clicked, this, [this] { tk::launch(this, this->signOut()); });
    auto *bar = new StockPageBar({.title = QStringLiteral("Materials List"),
                                  .actions = {{.objectName = QStringLiteral("exportBarcodesButton"),
                                               .drawing = stockIcons::kUpload,
                                               .toolTip = QStringLiteral("Export barcodes"),
                                               .onTap = [this] { tk::launch(this, exportBarcodes()); }},
                                              {.objectName = QStringLiteral("refreshButton"),
                                               .drawing = stockIcons::kRefresh,
                                               .toolTip = QStringLiteral("Refresh"),
                                               .onTap = [this] { tk::launch(this, refresh()); }}},
                                  .trailing = signOut},
                                 m_theme);

    m_table->setObjectName(QStringLiteral("materialListTable"));
    m_table->setModel(m_rows);
    m_table->setItemDelegate(new MaterialListRowDelegate(m_theme, m_table));
    // The view may take one row's size for the rest, which spares it measuring a long list; the
    // delegate therefore has to give the rows one height.
    m_table->setUniformItemSizes(true);
    m_table->setFrameShape(QFrame::NoFrame);
    // Without tracking, the view gets mouse moves only while a button is held, so no row could
    // react to hovering.
    m_table->setMouseTracking(true);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->viewport()->setCursor(Qt::PointingHandCursor);
    // Both the viewport and the style sheet leave the background out, so the surface colour
    // painted by paintEvent shows through.
    m_table->viewport()->setAutoFillBackground(false);
    m_table->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    keepSlimScrollBar(m_table, m_theme);
    connect(m_table, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) { openRow(index); });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(bar);
    column->addWidget(new MaterialListHeader(m_theme));
    column->addWidget(m_table, 1);

    // Firing immediately runs the listener inside this constructor with the state already held, so
    // the model and the table have to exist by now.
    m_ref.listen(
        materialNotifierProvider, this,
        [this](const MaterialState &, const MaterialState &state) {
            m_rows->setRows(state.materials);
            followBusy(state.isLoading);
        },
        {.fireImmediately = true});
    // The zero timer puts the first fetch off until control is back in the event loop, after
    // construction. With this page as its context, it does not fire once the page is destroyed.
    QTimer::singleShot(0, this, [this] { tk::launch(this, refresh()); });
}

QCoro::Task<> DesktopMaterialListScreen::refresh()
{
    auto loading = tk::guarded(this, m_ref.notifier(materialNotifierProvider).fetchMaterials());
    co_await loading;
}

QCoro::Task<> DesktopMaterialListScreen::exportBarcodes()
{
    // The transactions have to be loaded before the loop below reads them from the provider; a
    // failed load throws at the await and the export page does not open.
    auto loading = tk::guarded(this, m_ref.notifier(materialNotifierProvider).fetchTransactions());
    co_await loading;
    // Every stock-in is a batch; one without a barcode has no label to print.
    ExportBarcodesArgs args;
    // Barcodes are neither sorted nor made unique: two batches with the same barcode give two
    // entries. With none found, the export page still opens with an empty list.
    for (const StockTransaction &transaction : m_ref.read(materialNotifierProvider).transactions)
        if (transaction.type == TransactionType::stockIn && transaction.barcode && !transaction.barcode->isEmpty())
            args.barcodes.append(*transaction.barcode);
    (void)AppRoutes::navigateTo(this, routes::kBarcodeExport, args);
}

QCoro::Task<> DesktopMaterialListScreen::signOut()
{
    // The materials' forms go with the session, once what was typed in them is saved or let go.
    auto asking = tk::mayLeave(window());
    // The question covers the whole window, while the wait for its answer is tied to this page. A
    // refusal leaves the session and the page as they are.
    const bool mayGo = co_await tk::guarded(this, std::move(asking));
    if (!mayGo)
        co_return;
    // The login route is opened only after the sign-out has finished; if that throws, the page
    // stays.
    co_await tk::guarded(this, m_ref.notifier(signOutNotifierProvider).signOut());
    AppRoutes::navigateAndRemoveUntil(this, routes::kLogin);
}

void DesktopMaterialListScreen::openRow(const QModelIndex &index)
{
    // An index without a material gives null, and the click is then ignored.
    if (const MaterialModel *material = MaterialTableModel::rowAt(index))
        (void)AppRoutes::navigateTo(this, routes::kMaterialsDesktopDetails, *material);
}

void DesktopMaterialListScreen::followBusy(bool loading)
{
    // Repeated loading states keep the one overlay that is up. The pointer is reset on dismissal,
    // so a load that starts right afterwards gets a new overlay.
    if (loading && !m_busy)
        m_busy = BusyOverlay::show(this);
    else if (!loading && m_busy) {
        m_busy->dismiss();
        m_busy = nullptr;
    }
}

void DesktopMaterialListScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(colours::kSurface));
}

} // namespace oz
