#pragma once
// The ring of the production and project reports: one wedge per count in its colour, clockwise
// from 12 o'clock, inside a radius of the smaller side ÷ 2.5, a disc of half that radius at the
// centre, and in it the total over a caption ("Printers", "Total").
#include "components/screen_theme.h"
#include "screens/reports/report_figures.h"

#include <QWidget>

#include <vector>

namespace oz {

class RingChart final : public QWidget
{
    Q_OBJECT
public:
    struct Slice {
        qint64 count = 0;
        QRgb colour = 0;
    };

    RingChart(std::vector<Slice> slices, QString caption, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] const std::vector<RingWedge> &wedges() const { return m_wedges; }
    [[nodiscard]] qint64 total() const { return m_total; }
    [[nodiscard]] const QString &caption() const { return m_caption; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<Slice> m_slices;
    std::vector<RingWedge> m_wedges;
    qint64 m_total = 0;
    QString m_caption;
    ScreenTheme m_theme;
};

} // namespace oz
