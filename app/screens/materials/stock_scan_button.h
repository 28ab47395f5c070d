#pragma once
// The stock-in form's way to the scanner: a large blue rounded square with a white barcode
// viewfinder, a shade darker under the pointer; its label a tooltip.
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QAbstractButton>

namespace oz {

class StockScanButton final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kSide = 56;

    StockScanButton(const QString &objectName, const QString &toolTip, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {kSide, kSide}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    HoverFlag m_hover;
};

} // namespace oz
