#pragma once
// The admin dashboard's five headline figures on one card: active tasks, overdue, needs
// attention, printers running and low stock. Wide, one row of equal columns between hairlines;
// compact (a window at most 700 points wide), rows of two.
#include "components/screen_theme.h"
#include "core/models/dashboard/admin_overview.h"

#include <QWidget>

#include <vector>

namespace oz {

struct AdminStat {
    QString label; // shown in capitals
    QString value;
    QString suffix;  // after the value, small and grey ("/ 5")
    QString caption; // below, small and amber ("1 offline")
    const char *icon = nullptr;
    QRgb colour = 0;   // the icon's, light value
    QRgb valueInk = 0; // the value's: the colour when emphasised, grey for a zero that is grey
    friend bool operator==(const AdminStat &, const AdminStat &) = default;
};

[[nodiscard]] std::vector<AdminStat> adminStats(const AdminOverview &overview);

class AdminSummaryBar final : public QWidget
{
    Q_OBJECT
public:
    explicit AdminSummaryBar(ScreenTheme theme = {}, QWidget *parent = nullptr);

    void setStats(std::vector<AdminStat> stats);
    void setCompact(bool compact);
    [[nodiscard]] const std::vector<AdminStat> &stats() const { return m_stats; }
    [[nodiscard]] bool isCompact() const { return m_compact; }
    // Each stat's box at the present width.
    [[nodiscard]] std::vector<QRectF> statRects() const;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override { return {900, heightForWidth(900)}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] int statHeight() const;
    [[nodiscard]] std::vector<QRectF> statRectsAt(int width) const;

    std::vector<AdminStat> m_stats;
    bool m_compact = false;
    ScreenTheme m_theme;
};

} // namespace oz
