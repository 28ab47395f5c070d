#pragma once
// What the workspace shows while one page gives way to the next: a picture of each, taken once,
// the leaving one fading out and the incoming one fading in as it slides into place. The
// incoming picture may come a frame later than the leaving one: until then the leaving one shows. A frame draws two pictures instead of rendering both pages through opacity
// effects; the pages stay where they are under it, and the pointer reaches the incoming one.
#include "components/screen_theme.h"

#include <QPixmap>
#include <QWidget>

namespace oz {

class CrossFadeCurtain final : public QWidget
{
    Q_OBJECT
public:
    CrossFadeCurtain(QPixmap leaving, ScreenTheme theme, QWidget *parent);

    void setIncoming(QPixmap incoming);
    [[nodiscard]] bool hasIncoming() const { return !m_incoming.isNull(); }
    // 0 shows the leaving picture, 1 the incoming one in its place.
    void setProgress(qreal progress);
    [[nodiscard]] qreal progress() const { return m_progress; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_leaving;
    QPixmap m_incoming;
    ScreenTheme m_theme;
    qreal m_progress = 0.0;
};

} // namespace oz
