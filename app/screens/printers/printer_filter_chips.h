#pragma once
// The board's filter chips in one painted row: "All" with the searched count, then one chip
// per group with its label, count and colour. The chosen chip is tinted in its colour and its
// badge filled; a chip of count 0 that is not chosen is faded but can still be tapped. A tap
// reports the chip (none for "All").
#include "components/screen_theme.h"
#include "components/tap_strip.h"
#include "screens/printers/printer_board_rules.h"

#include <functional>
#include <optional>

namespace oz {

class PrinterFilterChips final : public TapStrip
{
    Q_OBJECT
public:
    static constexpr int kHeight = 30;
    static constexpr int kGap = 8;

    PrinterFilterChips(std::function<void(std::optional<PrinterGroup>)> tapped, ScreenTheme theme, QWidget *parent = nullptr);

    void render(const PrinterBoard &board, std::optional<PrinterGroup> filter);
    // The chip's rectangle: index 0 is "All", then the groups in their order.
    [[nodiscard]] QRect chipRect(int index) const;
    [[nodiscard]] static std::optional<PrinterGroup> groupAt(int index);
    [[nodiscard]] int countAt(int index) const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    [[nodiscard]] int segmentCount() const override { return int(kPrinterGroups.size()) + 1; }
    [[nodiscard]] QRect segmentRect(int index) const override { return chipRect(index); }
    void segmentTapped(int index) override;

private:
    struct Chip {
        QString label;
        int count;
        QRgb colour;
        bool chosen;
    };
    [[nodiscard]] std::vector<Chip> chips() const;
    [[nodiscard]] std::vector<QRect> layoutChips() const;

    std::function<void(std::optional<PrinterGroup>)> m_tapped;
    ScreenTheme m_theme;
    PrinterBoard m_board;
    std::optional<PrinterGroup> m_filter;
};

} // namespace oz
