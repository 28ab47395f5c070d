#pragma once
// The tile after the spec sheets that starts a pick of sheet images: a scanner mark and "Add
// spec sheet", or, while a pick and its reading and upload run, an hourglass and "Opening…"
// with clicks ignored. Under the pointer it is tinted blue.
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QAbstractButton>

namespace oz {

class AddSpecSheetTile final : public QAbstractButton
{
    Q_OBJECT
public:
    explicit AddSpecSheetTile(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void setPicking(bool picking);
    [[nodiscard]] bool isPicking() const { return m_picking; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    HoverFlag m_hover;
    bool m_picking = false;
};

} // namespace oz
