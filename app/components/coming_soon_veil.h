#pragma once
// A figure that is not built yet: the content it is given, blurred, under a light gradient with
// a clock and "Coming Soon" in bold, centred. It takes the pointer, so nothing under it reacts.
#include "components/screen_theme.h"

#include <QWidget>

class QPainter;

namespace oz {

// The veil's light gradient over `area` with the clock and "Coming Soon" centred in
// `captionArea` (all of `area` when empty), for painted views that lay it over a figure they
// drew blurred themselves.
void paintComingSoonVeil(QPainter &painter, const QRectF &area, const ScreenTheme &theme, const QRectF &captionArea = {});

class ComingSoonVeil final : public QWidget
{
    Q_OBJECT
public:
    // Takes `content` as its child.
    ComingSoonVeil(QWidget *content, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] QWidget *content() const { return m_content; }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QWidget *m_content;
    ScreenTheme m_theme;
};

} // namespace oz
