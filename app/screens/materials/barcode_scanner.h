#pragma once
// The scanner of the barcode scan page. No camera is reached here: its frames are the pictures
// the user hands it (a file chosen or dropped), and each picture whose codes zxing-cpp reads
// is one detection, the codes in reading order. It runs from its start until stop(); a picture
// still being read when it stops is dropped, so after stop() nothing is detected.
#include "screens/materials/barcode_image_reader.h"

#include <QCoro/QCoroTask>

#include <QObject>
#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

namespace oz {

enum class CameraPermission { granted, denied, restricted };

class BarcodeScanner final : public QObject
{
    Q_OBJECT
public:
    explicit BarcodeScanner(QObject *parent = nullptr);

    // The picture source needs no leave of the platform: always granted.
    [[nodiscard]] static CameraPermission requestPermission() { return CameraPermission::granted; }
    // The image types a picture may come as, for the open dialog.
    [[nodiscard]] static QStringList imageExtensions();

    [[nodiscard]] bool isRunning() const { return m_running; }
    void stop();

    // Reads the picture on a worker; a running scanner reports what it found.
    void scanImage(QImage image);
    void scanFile(QString path);

signals:
    void detected(const std::vector<ScannedBarcode> &barcodes);
    // A picture read while running that held no code, or could not be read at all.
    void nothingFound(const QString &reason);

private:
    [[nodiscard]] QCoro::Task<> read(QImage image, QString path);

    bool m_running = true;
};

} // namespace oz
