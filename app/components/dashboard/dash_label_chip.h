#pragma once
// A coloured caption over a dashboard list ("PENDING RESPONSE"): indented 14 points on both
// sides, an optional 13-point icon and 6 points before the label, small bold letters in the
// colour, no fill. Callers pass the label in capitals.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class DashLabelChip final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kIndent = 14;
    static constexpr int kIconSide = 13;
    static constexpr int kIconGap = 6;
    static constexpr int kHeight = 18;

    // `icon` is a line drawing of dash_icons.h, or none.
    DashLabelChip(QString label, QColor colour, const char *icon = nullptr, QWidget *parent = nullptr);

    [[nodiscard]] const QString &label() const { return m_label; }
    [[nodiscard]] const QColor &colour() const { return m_colour; }
    // Where the label starts, and the icon's box when there is one (empty otherwise).
    [[nodiscard]] int labelLeft() const { return labelLeftFor(m_icon != nullptr); }
    [[nodiscard]] QRectF iconRect() const;
    [[nodiscard]] QSize sizeHint() const override;

    [[nodiscard]] static int labelLeftFor(bool withIcon) { return kIndent + (withIcon ? kIconSide + kIconGap : 0); }
    // Paints the caption into `box` as the widget does.
    static void paintChip(QPainter &painter, const QRectF &box, const QString &label, const QColor &colour, const char *icon);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_label;
    QColor m_colour;
    const char *m_icon;
};

} // namespace oz
