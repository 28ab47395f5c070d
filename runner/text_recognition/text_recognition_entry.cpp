// The one export of libozmira_text_recognition (see text_recognition_entry.h).
#include "runner/text_recognition/text_recognition_entry.h"

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>

#include <memory>

namespace {

struct PixDeleter {
    void operator()(Pix *pix) const { pixDestroy(&pix); }
};

struct TextDeleter {
    void operator()(char *text) const { delete[] text; }
};

} // namespace

extern "C" bool ozmira_text_recognition_read(const QString &path, QString *text, QString *error)
{
    const QByteArray file = path.toLocal8Bit();
    const std::unique_ptr<Pix, PixDeleter> image(pixRead(file.constData()));
    if (!image) {
        *error = QStringLiteral("cannot read the image ") + path;
        return false;
    }
    // One recogniser per call: Tesseract's objects are not shared between threads.
    tesseract::TessBaseAPI recogniser;
    if (recogniser.Init(nullptr, "eng") != 0) {
        *error = QStringLiteral("the English recognition data could not be loaded");
        return false;
    }
    recogniser.SetImage(image.get());
    // Photographs and scans without a resolution of their own read best as 300 dpi.
    if (pixGetXRes(image.get()) <= 0)
        recogniser.SetSourceResolution(300);
    const std::unique_ptr<char, TextDeleter> recognised(recogniser.GetUTF8Text());
    recogniser.End();
    if (!recognised) {
        *error = QStringLiteral("recognition failed for ") + path;
        return false;
    }
    *text = QString::fromUtf8(recognised.get());
    return true;
}
