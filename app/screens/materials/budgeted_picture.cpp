#include "screens/materials/budgeted_picture.h"

#include <toolkit/channels/image_budget.h>

#include <QFile>
#include <QImageReader>

namespace oz {

BudgetedPicture BudgetedPicture::fromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return fromDevice(&file, file.size());
}

BudgetedPicture BudgetedPicture::fromDevice(QIODevice *device, qint64 bytes)
{
    if (!tk::ImageBudget::allowsFile(bytes))
        return {.overBudget = true};
    QImageReader reader(device);
    const QSize stated = reader.size();
    if (stated.isValid() && !tk::ImageBudget::allowsPicture(stated.width(), stated.height()))
        return {.overBudget = true};
    // For a format whose header does not say its size: the decoder stops at the budget's
    // pixels, at four bytes each.
    reader.setAllocationLimit(int(tk::ImageBudget::kMaxPixels * 4 / (1024 * 1024)));
    reader.setAutoTransform(true);
    return {.image = reader.read()};
}

} // namespace oz
