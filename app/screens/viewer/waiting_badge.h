#pragma once
// A round avatar or a rounded tile of the waiting page holding a letter or a line icon: the
// person avatars, the organization tiles and the small icon tiles of the cards. A clickable
// badge (the top bar's avatar) is a button with a hand pointer; the others let the pointer
// through.
#include "components/screen_theme.h"

#include <QAbstractButton>

namespace oz {

class WaitingBadge final : public QAbstractButton
{
    Q_OBJECT
public:
    enum class Shape { circle, tile };
    struct Look {
        Shape shape = Shape::circle;
        int side = 34;
        QRgb fill = 0;
        QRgb ink = 0;
        qreal letterSize = 14; // the letter's point size, or the icon's side
    };

    WaitingBadge(const QString &objectName, Look look, ScreenTheme theme, QWidget *parent = nullptr);

    void setLetter(const QString &letter);
    [[nodiscard]] QString letter() const { return text(); }
    // A line drawing (components/app_icon.h) instead of a letter.
    void setDrawing(const char *lines);
    void setClickable(bool clickable);

    [[nodiscard]] QSize sizeHint() const override { return {m_look.side, m_look.side}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
    ScreenTheme m_theme;
    const char *m_drawing = nullptr;
};

} // namespace oz
