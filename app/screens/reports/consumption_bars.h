#pragma once
// The consumption of the ten largest projects or clients as a list of bars: a dot, the name, a
// track with the fill at its share of the largest and the figure inside it, and a chevron. A
// click opens a row's box of what it used per material and closes the one open before; the open
// row is kept by its key when the list is given new rows. Fills grow to their widths over 600 ms,
// the chevron turns over 150 ms and the box opened cross-fades with the one closed over 200 ms,
// each growing or shrinking with its fade, on the toolkit clock.
#include "components/screen_theme.h"
#include "core/models/material_reports.h"
#include "screens/reports/material_lookups.h"

#include <QWidget>

#include <optional>

namespace oz {

class ClockTween;

class ConsumptionBars final : public QWidget
{
    Q_OBJECT
public:
    struct Row {
        QString key; // project id or client name
        QString label;
        QRgb colour = 0;
        double total = 0;
        QuantityByMaterial perMaterial;
    };

    static constexpr std::size_t kShownRows = 10;
    static constexpr int kBarHeight = 24;
    static constexpr int kRowSpacing = 10;
    static constexpr QRgb kFigureOnFill = 0xFFFFFFFF;
    static constexpr QRgb kFigureOnTrack = 0xFF64748B;
    static constexpr int kFillMs = 600;
    static constexpr int kTurnMs = 150;
    static constexpr int kFadeMs = 200;

    // A row's total against the largest; 0 when the largest is not above 0.
    [[nodiscard]] static double shareOf(double total, double largest);
    // White over a fill wide enough to hold it, grey over the track otherwise.
    [[nodiscard]] static QRgb figureColour(double share);
    [[nodiscard]] static QRgb clientColour(std::size_t row);
    [[nodiscard]] static std::vector<Row> projectRows(const std::vector<ReportProjectSummary> &projects);
    [[nodiscard]] static std::vector<Row> clientRows(const std::vector<ReportClientSummary> &clients);

    ConsumptionBars(std::vector<Row> rows, MaterialLookups lookups, ScreenTheme theme, QWidget *parent = nullptr);

    void setRows(std::vector<Row> rows);
    void toggle(std::size_t row);

    [[nodiscard]] const std::vector<Row> &rows() const { return m_rows; }
    [[nodiscard]] const std::optional<QString> &expanded() const { return m_expanded; }
    [[nodiscard]] double share(std::size_t row) const;
    // The fill's width now, as a part of the track: on its way to `share` while the fills grow.
    [[nodiscard]] double shownShare(std::size_t row) const;
    [[nodiscard]] QRect headerRect(std::size_t row) const;
    // How much of a row's box shows, 0..1: its opacity and the part of its height it takes.
    [[nodiscard]] double boxShown(std::size_t row) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    [[nodiscard]] double boxShownOf(const Row &row) const;
    [[nodiscard]] int boxHeight(const Row &row) const;
    [[nodiscard]] std::optional<std::size_t> rowAt(QPoint point) const;
    void fitHeight();
    // Half turns of a row's chevron: 0 pointing down, 1 up.
    [[nodiscard]] double turnOf(const Row &row) const;

    std::vector<Row> m_rows;
    MaterialLookups m_lookups;
    ScreenTheme m_theme;
    std::optional<QString> m_expanded;
    std::optional<QString> m_closing;
    double m_largest = 0;
    std::vector<double> m_fromShares;
    ClockTween *m_fill;
    ClockTween *m_turn;
    ClockTween *m_fade;
};

} // namespace oz
