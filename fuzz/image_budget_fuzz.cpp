// Any file handed to the barcode scanner as a picture: read within the image budget, it is
// refused or decoded to a picture within the budget, never with a crash, undefined behaviour,
// or a decoder that takes more memory than the budget allows (run with -rss_limit_mb=1024: a
// picture decoded past its header's word is a finding).
#include "screens/materials/budgeted_picture.h"

#include <toolkit/channels/image_budget.h>

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    const oz::BudgetedPicture picture = oz::BudgetedPicture::fromDevice(&file, qint64(size));
    if (!picture.image.isNull() && !tk::ImageBudget::allowsPicture(picture.image.width(), picture.image.height()))
        std::abort(); // decoded past the budget
    return 0;
}
