/*
 * Makes a widget one logical pixel high that fills itself with one colour. The colour token is
 * kept as given and put through the theme on each paint, so a repaint is enough to follow a change
 * of look.
 */
#include "components/hairline.h"

#include <QPainter>
#include <QWidget>

namespace oz {
namespace {

class Hairline final : public QWidget
{
public:
    Hairline(QRgb colour, const ScreenTheme &theme, QWidget *parent) : QWidget(parent), m_colour(colour), m_theme(theme)
    {
        setFixedHeight(1);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), m_theme(m_colour)); }

private:
    QRgb m_colour;
    ScreenTheme m_theme;
};

} // namespace

QWidget *hairline(QRgb colour, const ScreenTheme &theme, QWidget *parent)
{
    return new Hairline(colour, theme, parent);
}

} // namespace oz
