#pragma once
// A picture the user hands the barcode scanner, read within tk::ImageBudget: the file's size
// and the picture its header states are checked first, and only a picture within both is
// decoded, with the decoder held to the budget for formats whose header says no size.
#include <QImage>
#include <QString>

class QIODevice;

namespace oz {

struct BudgetedPicture {
    QImage image;            // null when the file is over the budget or not a picture
    bool overBudget = false;

    // The picture of the file at `path`, turned as its orientation tag says.
    [[nodiscard]] static BudgetedPicture fromFile(const QString &path);
    // The picture `device` holds; `bytes` is the file's size.
    [[nodiscard]] static BudgetedPicture fromDevice(QIODevice *device, qint64 bytes);
};

} // namespace oz
