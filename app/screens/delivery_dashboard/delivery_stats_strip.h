#pragma once
// Three tiles of counts under the delivery dashboard's top bar, "In Queue", "Urgent" and
// "Delivered", each an icon box over its accent's tint beside the value and its label. While the
// first load runs every value reads "–"; the Urgent tile turns grey when no queued job is urgent.
#include "components/screen_theme.h"

#include <QWidget>

#include <array>
#include <optional>

namespace oz {

class DeliveryStatsStrip final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 64;

    explicit DeliveryStatsStrip(ScreenTheme theme, QWidget *parent = nullptr);

    // `pending`: the first load runs, and no count is known yet.
    void setCounts(int queue, int urgent, int done, bool pending);
    // The value each tile shows, left to right.
    [[nodiscard]] QString value(int tile) const;
    [[nodiscard]] QColor accent(int tile) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Tile {
        QString label;
        const char *icon;
        QRgb accent;
        QRgb ground;
        std::optional<int> count; // none while the first load runs
    };

    ScreenTheme m_theme;
    std::array<Tile, 3> m_tiles;
};

} // namespace oz
