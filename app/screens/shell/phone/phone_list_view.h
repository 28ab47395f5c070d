#pragma once
// The list view the phone tabs paint their rows in: no frame, no selection, no horizontal
// scrolling, a hand over the rows, and rows of the heights their delegate gives.
#include <QListView>

namespace oz {

class PhoneListView final : public QListView
{
    Q_OBJECT
public:
    explicit PhoneListView(QWidget *parent = nullptr);
};

} // namespace oz
