#pragma once
// The stock-state tabs of the materials toolbar in one painted row: "All", "In stock", "Low
// stock" and "Out of stock", each with its count in a small badge. The chosen tab is bold on a
// white ground, a hovered one tinted; a tap reports the tab's state (none for "All").
#include "components/screen_theme.h"
#include "components/tap_strip.h"
#include "screens/materials/material_list_rules.h"

#include <functional>
#include <optional>

namespace oz {

class StockTabs final : public TapStrip
{
    Q_OBJECT
public:
    static constexpr int kHeight = 32;

    StockTabs(std::function<void(std::optional<Stock>)> tapped, ScreenTheme theme, QWidget *parent = nullptr);

    void render(const StockCounts &counts, std::optional<Stock> chosen);
    // The tab's rectangle: 0 is "All", then in stock, low, out.
    [[nodiscard]] QRect tabRect(int index) const;
    [[nodiscard]] static std::optional<Stock> stockAt(int index);
    [[nodiscard]] QString labelAt(int index) const;
    [[nodiscard]] int countAt(int index) const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    [[nodiscard]] int segmentCount() const override;
    [[nodiscard]] QRect segmentRect(int index) const override { return tabRect(index); }
    void segmentTapped(int index) override;

private:

    std::function<void(std::optional<Stock>)> m_tapped;
    ScreenTheme m_theme;
    StockCounts m_counts;
    std::optional<Stock> m_chosen;
};

} // namespace oz
