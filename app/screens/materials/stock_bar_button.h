#pragma once
// An icon-only round button of the stock pages' title bars (back, download, export, refresh,
// details): a 36-point circle that fills light grey under the pointer, its label a tooltip.
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QAbstractButton>

#include <functional>

namespace oz {

class StockBarButton final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kSide = 36;

    StockBarButton(const QString &objectName, const char *drawing, const QString &toolTip, std::function<void()> onTap,
                   ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {kSide, kSide}; }
    // The drawing's colour, a token read through the theme: the ink unless told otherwise.
    void setInk(QRgb ink);
    [[nodiscard]] QColor inkColour() const { return m_theme(m_ink); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const char *m_drawing;
    ScreenTheme m_theme;
    QRgb m_ink;
    HoverFlag m_hover;
};

} // namespace oz
