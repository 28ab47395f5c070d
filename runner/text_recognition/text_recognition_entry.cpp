// The one export of libozmira_text_recognition (see text_recognition_entry.h).
#include "runner/text_recognition/text_recognition_entry.h"

#include "toolkit/channels/image_budget.h"

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>

#include <QFileInfo>

#include <omp.h>

#include <memory>
#include <optional>

namespace {

struct PixDeleter {
    void operator()(Pix *pix) const { pixDestroy(&pix); }
};

struct TextDeleter {
    void operator()(char *text) const { delete[] text; }
};

// Why the file at `path` is not decoded, by its size and the picture its header states; none
// when it is within the budget.
std::optional<QString> overBudget(const QString &path, const QByteArray &file)
{
    if (!tk::ImageBudget::allowsFile(QFileInfo(path).size()))
        return QStringLiteral("the image file is larger than %1 MB: ").arg(tk::ImageBudget::kMaxFileBytes / (1024 * 1024)) + path;
    l_int32 format = 0;
    l_int32 width = 0;
    l_int32 height = 0;
    l_int32 bitsPerSample = 0;
    l_int32 samplesPerPixel = 0;
    l_int32 colourMapped = 0;
    if (pixReadHeader(file.constData(), &format, &width, &height, &bitsPerSample, &samplesPerPixel, &colourMapped) != 0)
        return QStringLiteral("cannot read the image ") + path;
    if (!tk::ImageBudget::allowsPicture(width, height))
        return QStringLiteral("the image is %1 x %2 pixels, more than the %3 million that are read: ")
                   .arg(width)
                   .arg(height)
                   .arg(tk::ImageBudget::kMaxPixels / 1'000'000)
            + path;
    return std::nullopt;
}

} // namespace

extern "C" bool ozmira_text_recognition_read(const QString &path, QString *text, QString *error)
{
    const QByteArray file = path.toLocal8Bit();
    if (const std::optional<QString> refusal = overBudget(path, file)) {
        *error = *refusal;
        return false;
    }
    const std::unique_ptr<Pix, PixDeleter> image(pixRead(file.constData()));
    if (!image) {
        *error = QStringLiteral("cannot read the image ") + path;
        return false;
    }
    // Tesseract splits its work over a team of OpenMP threads as wide as the machine. Readings
    // run on the pool's workers, and a team per reading on a busy machine (several sheets, or
    // other programs) has its threads wait on each other: 24 at once took 28 s each where one
    // takes 0.2 s. Each reading keeps to the worker that runs it.
    omp_set_max_active_levels(0);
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
