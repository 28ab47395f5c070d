#pragma once
// The rows of one topic of the detail panel in one rounded box on the pale slate, a faint line
// between rows.
#include "components/screen_theme.h"

#include <QColor>

#include <QWidget>

#include <vector>

namespace oz::people {

class DetailGroup final : public QWidget
{
    Q_OBJECT
public:
    explicit DetailGroup(std::vector<QWidget *> rows, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] const std::vector<QWidget *> &rows() const { return m_rows; }
    // The ground under the rows, a light value toned as it paints; the pale slate unless told.
    void setFill(QRgb fill);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<QWidget *> m_rows;
    ScreenTheme m_theme;
    QRgb m_fill;
};

} // namespace oz::people
