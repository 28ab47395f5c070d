#pragma once
// The invitation on the Overview tab of a task waiting for printing: a printer in a white tile,
// "NEXT STEP", "Start print job", a line on what follows and a blue "Start" with an arrow, all
// one button the size of the card. Under the pointer its border turns blue, a soft blue shadow
// shows and "Start" darkens, easing over 160 ms.
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QAbstractButton>

class QVariantAnimation;

namespace oz {

class StartPrintJobCard final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kHeight = 76;

    explicit StartPrintJobCard(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // Where the hover look stands, 0 (resting) to 1 (under the pointer).
    [[nodiscard]] qreal hoverLevel() const { return m_level; }
    // The "Start" shape, in the card's coordinates.
    [[nodiscard]] QRectF startShape() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    QVariantAnimation *m_hoverLook;
    qreal m_level = 0;
};

} // namespace oz
