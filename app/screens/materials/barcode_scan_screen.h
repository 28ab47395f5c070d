#pragma once
// The page that reads one barcode and opens the stock entry for what it stands for: in stock-in
// mode a material's own code (its stock-in entry), in stock-out mode a stock-in batch's code
// (the stock-out entry of that batch); the mode alone decides which look-up is made. The
// scanner runs until its first detection and is stopped before anything else, so a second
// detection does nothing. A code nobody knows says "Item not found" and leaves the page with
// the scanner stopped. Leaving the entry unsaved closes the page with nothing ("Stock entry
// cancelled by user"), saving it with a BarcodeScanResponse.
#include "components/screen_theme.h"
#include "screens/materials/barcode_image_reader.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QWidget>

#include <any>
#include <vector>

namespace oz {

class BarcodeScanner;
class BusyOverlay;
class ScanCameraArea;
class StockPageBar;

class BarcodeScanScreen final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kNotFound = QStringLiteral("Item not found");
    static inline const QString kCancelled = QStringLiteral("Stock entry cancelled by user");

    BarcodeScanScreen(tk::Ref ref, bool isStockIn, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] bool isStockIn() const { return m_isStockIn; }
    [[nodiscard]] BarcodeScanner *scanner() const { return m_scanner; }
    [[nodiscard]] ScanCameraArea *cameraArea() const { return m_camera; }
    [[nodiscard]] StockPageBar *bar() const { return m_bar; }
    [[nodiscard]] bool showsBusy() const { return !m_busy.isNull(); }

    // Asks the host's open dialog for a picture of the code.
    void choosePicture();

private:
    [[nodiscard]] QCoro::Task<> pickPicture();
    void onDetect(const std::vector<ScannedBarcode> &barcodes);
    [[nodiscard]] QCoro::Task<> handleDetection(QString code);
    // Finds what `code` names and opens its stock entry; fails when nothing is found.
    [[nodiscard]] QCoro::Task<> enterStockFor(QString code);
    // Closes this page with `result`: from the top of its navigator, or from under the page that
    // took its place.
    void closePage(std::any result);
    // The holder's busy flag, as its subscription hands it over: the overlay follows it.
    void followBusy(bool holderBusy);

    tk::Ref m_ref;
    bool m_isStockIn;
    ScreenTheme m_theme;
    BarcodeScanner *m_scanner;
    QPointer<BusyOverlay> m_busy;
    StockPageBar *m_bar;
    ScanCameraArea *m_camera;
};

} // namespace oz
