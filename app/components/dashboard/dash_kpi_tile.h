#pragma once
// One headline figure of a dashboard on its card: an icon in a tinted box, the value large (in a
// smaller type where the tile is too narrow for it, cut only below 14 points), the label small
// below it. An alert tile turns its icon red and carries a red dot, whatever colour it was given.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class DashKpiTile final : public QWidget
{
    Q_OBJECT
public:
    struct Params {
        QString label;
        QString value;
        const char *icon = nullptr; // a line drawing of dash_icons.h
        QColor colour;
        bool alert = false;
    };

    explicit DashKpiTile(Params params, ScreenTheme theme = {}, QWidget *parent = nullptr);

    // Shows new figures in place.
    void setParams(Params params);

    [[nodiscard]] const QString &label() const { return m_params.label; }
    [[nodiscard]] const QString &value() const { return m_params.value; }
    [[nodiscard]] bool alert() const { return m_params.alert; }
    // The colour of the icon and its box: the given one, or red for an alert.
    [[nodiscard]] QColor iconColour() const;
    // The value's type at the tile's present width.
    [[nodiscard]] QFont valueFont() const;
    [[nodiscard]] QSize sizeHint() const override { return {180, 124}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {96, 124}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Params m_params;
    ScreenTheme m_theme;
};

} // namespace oz
