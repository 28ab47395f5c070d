#pragma once
// The "Assigned Staff" card of the add-printer form: a people icon, "Tap to assign staff
// members" while nobody is assigned, else the number assigned with the number again in a small
// blue badge, and a chevron. A tap opens the staff picker.
#include "components/screen_theme.h"

#include <QAbstractButton>

namespace oz {

class PrinterStaffCard final : public QAbstractButton
{
    Q_OBJECT
public:
    explicit PrinterStaffCard(ScreenTheme theme, QWidget *parent = nullptr);

    // "Tap to assign staff members", or "2 staff assigned".
    [[nodiscard]] QString line() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    int m_assigned = 0;
};

} // namespace oz
