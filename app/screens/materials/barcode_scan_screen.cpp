/*
 * Takes one scanned code to its stock entry and closes the page with the outcome. Pictures chosen
 * or dropped go to the scanner; its detection stops it and starts a coroutine that looks the code
 * up, pushes the entry and waits for its result. Failures on that path end in one warning toast,
 * while an entry left without a result closes the page. The busy overlay follows the material
 * notifier's loading flag separately.
 */
#include "screens/materials/barcode_scan_screen.h"

#include "components/busy_overlay.h"
#include "components/toast/app_toast.h"
#include "core/args/route_names.h"
#include "core/screen_responses/barcode_scan_response.h"
#include "notifiers/material_notifier.h"
#include "providers/material_provider.h"
#include "screens/materials/barcode_scanner.h"
#include "screens/materials/scan_camera_area.h"
#include "screens/materials/stock_entry_screen.h"
#include "screens/materials/stock_page_bar.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>
#include <toolkit/channels/host_file_selector.h>
#include <toolkit/channels/platform_exception.h>
#include <toolkit/navigation/navigator.h>

#include <QDebug>
#include <QVBoxLayout>

#include <stdexcept>

namespace oz {

// The scanner is declared before the camera area, whose callbacks hand it the dropped files and
// images.
BarcodeScanScreen::BarcodeScanScreen(tk::Ref ref, bool isStockIn, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_isStockIn(isStockIn)
    , m_theme(std::move(theme))
    , m_scanner(new BarcodeScanner(this))
    , m_bar(new StockPageBar({.title = QStringLiteral("Scan Barcode"), .onBack = [this] { closePage({}); }}, m_theme))
    , m_camera(new ScanCameraArea({.onChoose = [this] { choosePicture(); },
                                   .onFileDropped = [this](const QString &path) { m_scanner->scanFile(path); },
                                   .onImageDropped = [this](const QImage &image) { m_scanner->scanImage(image); }},
                                  m_theme))
{
    setObjectName(QStringLiteral("barcodeScanScreen"));
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(m_bar);
    page->addWidget(m_camera, 1);

    connect(m_scanner, &BarcodeScanner::detected, this, &BarcodeScanScreen::onDetect);
    connect(m_scanner, &BarcodeScanner::nothingFound, this, [](const QString &reason) { AppToast::info(reason); });
    m_ref.select(materialNotifierProvider, &MaterialState::isLoading, this, [this](bool loading) { followBusy(loading); });
}

// Once a code has been detected the scanner is stopped, and the dialog no longer opens.
void BarcodeScanScreen::choosePicture()
{
    if (m_scanner->isRunning())
        tk::launch(this, pickPicture());
}

QCoro::Task<> BarcodeScanScreen::pickPicture()
{
    std::optional<QString> path;
    try {
        auto choosing = tk::guarded(this, tk::host::openFilePath({{QStringLiteral("Images"), BarcodeScanner::imageExtensions()}}));
        path = co_await choosing;
    } catch (const tk::PlatformException &error) {
        AppToast::error(QStringLiteral("Couldn't open the file dialog"), {.subtitle = error.message()});
        co_return;
    }
    // The scanner may have stopped while the dialog was open; scanFile() checks that itself and
    // then ignores the path.
    if (path)
        m_scanner->scanFile(*path);
}

void BarcodeScanScreen::onDetect(const std::vector<ScannedBarcode> &barcodes)
{
    // Stopping first is the one guard against the same code read again.
    m_scanner->stop();
    m_camera->setStopped(true);
    if (barcodes.empty() || !barcodes.front().rawValue)
        return;
    // A copy, because the coroutine goes on after the signal's argument is gone. Of several codes
    // in the picture the first in reading order counts.
    const QString code = *barcodes.front().rawValue;
    qInfo().noquote() << "scanned barcode: " + code;
    tk::launch(this, handleDetection(code));
}

QCoro::Task<> BarcodeScanScreen::handleDetection(QString code)
{
    // Whatever enterStockFor() throws, from the look-up or from its own checks, is meant for this
    // handler: the log gets the actual error, the user the one short warning.
    const tk::ErrorHandler notFound = [](std::exception_ptr error) {
        qInfo().noquote() << QStringLiteral("error: ") + tk::describeError(error);
        AppToast::warning(kNotFound);
    };
    auto entering = enterStockFor(std::move(code));
    (void)co_await tk::guardedCall(std::move(entering), notFound);
}

QCoro::Task<> BarcodeScanScreen::enterStockFor(QString code)
{
    MaterialNotifier &holder = m_ref.notifier(materialNotifierProvider);
    tk::Navigator *navigator = tk::Navigator::of(this);
    // Checked before the look-up, so that nothing is fetched for a page that could not open the
    // entry.
    if (!navigator)
        throw std::runtime_error("the scan page is in no navigator");
    StockEntryScreen *entry = nullptr;
    // Both branches await their look-up before creating the entry, so a failed look-up leaves no
    // entry widget behind.
    if (m_isStockIn) {
        auto finding = tk::guarded(this, holder.fetchMaterialByMaterialBarcode(code));
        MaterialModel material = co_await finding;
        entry = StockEntryScreen::stockin(m_ref, std::move(material), m_theme).release();
    } else {
        auto finding = tk::guarded(this, holder.fetchMaterialResponseByBarcode(code));
        MaterialResponse batch = co_await finding;
        entry = new StockEntryScreen(m_ref, std::move(batch.material), std::move(batch.transaction), false, m_theme);
    }
    auto entering = tk::guarded(this, navigator->push(entry, m_isStockIn ? routes::kStockInEntry : routes::kStockOutEntry));
    const std::any result = co_await entering;
    // An empty result means the entry was left unsaved. The page closes first and the toast
    // follows.
    if (!result.has_value()) {
        closePage({});
        AppToast::info(kCancelled);
        co_return;
    }
    // The pointer form of any_cast gives null for another type instead of throwing, so a result
    // holding the int 5 ends in the error below. The quantity itself is not passed on.
    if (!std::any_cast<double>(&result))
        throw std::runtime_error("the stock entry closed without a quantity");
    closePage(BarcodeScanResponse{});
}

// Tries the ordinary pop first, which carries the result to whoever opened the page. Outside a
// navigator it does nothing.
void BarcodeScanScreen::closePage(std::any result)
{
    tk::Navigator *navigator = tk::Navigator::of(this);
    if (!navigator)
        return;
    if (navigator->popIfTop(this, std::move(result)))
        return;
    // The entry put another page in its place (the scanner again): this page leaves from under it.
    if (navigator->routeNames().size() > 1)
        deleteLater();
}

// Acts on changes only: a second true while the overlay is up adds none, and a false without one
// does nothing. A hidden page raises no overlay.
void BarcodeScanScreen::followBusy(bool holderBusy)
{
    if (holderBusy && !m_busy && isVisible())
        m_busy = BusyOverlay::show(this);
    else if (!holderBusy && m_busy) {
        m_busy->dismiss();
        // Cleared at once, so showsBusy() is false from here on, whenever the overlay itself is
        // deleted.
        m_busy = nullptr;
    }
}

} // namespace oz
