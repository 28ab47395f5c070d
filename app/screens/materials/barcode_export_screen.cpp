/*
 * Lays the codes out in a list view whose cells are refitted on each resize, and turns the same
 * codes into a saved PDF when the download action is tapped. The export is one coroutine: the
 * sheet is drawn on a worker behind the busy overlay, the overlay goes, the host asks for a path,
 * and the bytes are written there. A flag on the screen keeps a second export out until the first
 * has ended, whichever way it ends.
 */
#include "screens/materials/barcode_export_screen.h"

#include "components/busy_overlay.h"
#include "components/product_barcode.h"
#include "components/slim_scroll_area.h"
#include "components/toast/app_toast.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/barcode_label_delegate.h"
#include "screens/materials/barcode_sheet_pdf.h"
#include "screens/materials/material_icons.h"
#include "screens/materials/stock_page_bar.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/channels/host_file_selector.h>
#include <toolkit/channels/platform_exception.h>
#include <toolkit/navigation/navigator.h>

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <QDebug>
#include <QPainter>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStringListModel>
#include <QVBoxLayout>

#include <cmath>

namespace oz {

namespace {

// Takes its arguments by value and moves them into the worker's lambda, so the drawing reads
// nothing that belongs to the screen. Awaiting the future leaves the event loop running meanwhile.
QCoro::Task<QByteArray> drawBarcodeSheet(QStringList codes, QFont font)
{
    QFuture<QByteArray> drawing = QtConcurrent::run([codes = std::move(codes), font = std::move(font)] {
        return barcodeSheetPdf(codes, font);
    });
    co_return co_await drawing;
}

// Writes the whole file or nothing; the failure's text otherwise.
std::optional<QString> writeBarcodeSheet(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file that replaces the target in commit(). Returning before
    // that, after a failed open or a short write, discards the temporary and leaves a file already
    // at the path as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace

BarcodeList::BarcodeList(const QStringList &codes, ScreenTheme theme, QWidget *parent)
    : QListView(parent)
    , m_model(new QStringListModel(codes, this))
    , m_delegate(new BarcodeLabelDelegate(theme, this))
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("barcodeList"));
    setModel(m_model);
    setItemDelegate(m_delegate);
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    // With one size for all items the view need not ask the delegate about each code, which
    // matters for a long list.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    keepSlimScrollBar(this, m_theme);
}

// The base class goes first, so that fitCells() measures the viewport after the view has handled
// its new size.
void BarcodeList::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    fitCells();
}

void BarcodeList::fitCells()
{
    // Rounding down keeps three cells within the viewport: 1000 wide gives 333, and 3 * 333 = 999.
    // The lower bound keeps the width above zero while the viewport has none.
    const int width = std::max(kColumns, viewport()->width() / kColumns);
    const int labelHeight = int(std::ceil(barcodeLabelHeight(m_delegate->labelFont()))) + 2 * BarcodeLabelDelegate::kLabelInset;
    // The aspect sets the height until the label needs more: a cell 350 wide would be 100 high,
    // but a label of 90 with its two insets of 16 makes it 122.
    const QSize cell(width, std::max(int(width / kCellAspect), labelHeight));
    // An unchanged cell stops here, so a resize that alters neither side costs no new layout.
    if (cell == m_delegate->cellSize())
        return;
    // The delegate's size hint and the view's grid must agree, so both are set together, the
    // delegate first.
    m_delegate->setCellSize(cell);
    setGridSize(cell);
}

// The grid is built from m_codes and m_theme, which works because both are declared, and so
// initialised, before it.
ExportBarcodesScreen::ExportBarcodesScreen(QStringList codes, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_codes(std::move(codes))
    , m_theme(std::move(theme))
    , m_grid(new BarcodeList(m_codes, m_theme))
{
    setObjectName(QStringLiteral("exportBarcodesScreen"));
    auto *bar = new StockPageBar({.title = QStringLiteral("Barcodes"),
                                  .onBack = [this] {
                                      // Looked up at each tap, since the page is not yet in a
                                      // navigator while it is being constructed.
                                      if (tk::Navigator *navigator = tk::Navigator::of(this))
                                          navigator->popIfTop(this);
                                  },
                                  .actions = {{.objectName = QStringLiteral("downloadButton"),
                                               .drawing = materialIcons::kDownload,
                                               .toolTip = QStringLiteral("Download PDF"),
                                               .onTap = [this] { tk::launch(this, exportBarcodesToPdf()); }}}},
                                 m_theme);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(bar);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(space::k16 / 2, space::k16 / 2, space::k16 / 2, space::k16 / 2);
    body->addWidget(m_grid);
    // Adding the body to the installed column also makes the grid, created without a parent, a
    // child of this page. The stretch of 1 gives it the height the bar leaves.
    column->addLayout(body, 1);
}

QCoro::Task<> ExportBarcodesScreen::exportBarcodesToPdf()
{
    if (m_exporting)
        co_return; // one sheet at a time
    m_exporting = true;
    // Runs on each early co_return and on an exception too; otherwise one cancelled save would
    // block later exports.
    const auto done = qScopeGuard([this] { m_exporting = false; });
    AppFonts::load();
    QFont font = AppFonts::brand(12, 400);
    QByteArray bytes;
    {
        QPointer<BusyOverlay> busy = BusyOverlay::show(this);
        // Ends with the block, so the overlay is gone before the save dialog opens, also when the
        // drawing throws. The QPointer covers an overlay deleted in the meantime.
        const auto dismiss = qScopeGuard([&busy] {
            if (busy)
                busy->dismiss();
        });
        auto drawing = tk::guarded(this, drawBarcodeSheet(m_codes, font));
        bytes = co_await drawing;
    }
    std::optional<QString> path;
    try {
        auto asking = tk::guarded(this, tk::host::saveFilePath(QStringLiteral("export.pdf"),
                                                               {{QStringLiteral("PDF Document"), {QStringLiteral("pdf")}}}));
        path = co_await asking;
    } catch (const tk::PlatformException &error) {
        AppToast::error(QStringLiteral("Couldn't save the PDF"), {.subtitle = error.message()});
        co_return;
    }
    qInfo().noquote() << "got save location:" << path.value_or(QStringLiteral("null"));
    // No path means the user closed the dialog: the drawn bytes are dropped without an error
    // toast.
    if (!path) {
        qInfo().noquote() << "user cancelled dialog";
        co_return;
    }
    if (const std::optional<QString> failure = writeBarcodeSheet(*path, bytes)) {
        AppToast::error(QStringLiteral("Couldn't save the PDF"), {.subtitle = *failure});
        co_return;
    }
    qInfo().noquote() << "✅ PDF Saved at:" << *path;
}

void ExportBarcodesScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

} // namespace oz
