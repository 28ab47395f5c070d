#pragma once
// The phone fleet list's filter chips in one painted row, each with its label and its count in
// a small badge: the chosen one blue with white text, a thicker border and a soft shadow, the
// others white with a grey border and, but for "All", a dot in their status colour. The
// change between the two looks eases. A tap reports the chip's key; the page sets the chosen
// key and the counts.
#include "components/screen_theme.h"
#include "components/tap_strip.h"

#include <QVariantAnimation>

#include <optional>
#include <vector>

namespace oz {

class FleetFilterChips final : public TapStrip
{
    Q_OBJECT
public:
    static constexpr int kChipHeight = 36;

    explicit FleetFilterChips(ScreenTheme theme, QWidget *parent = nullptr);

    // In the order of fleetChips().
    void setCounts(std::vector<int> counts);
    [[nodiscard]] int count(int chip) const { return m_counts.at(std::size_t(chip)); }
    void setChosen(const std::optional<QString> &key);
    [[nodiscard]] int chosen() const { return m_chosen; }
    // The chip of `key` in fleetChips(), -1 for a key no chip has.
    [[nodiscard]] static int chipOf(const std::optional<QString> &key);
    [[nodiscard]] QRect chipRect(int chip) const { return segmentRect(chip); }
    [[nodiscard]] QSize sizeHint() const override;

signals:
    void chipTapped(std::optional<QString> key);

protected:
    [[nodiscard]] int segmentCount() const override;
    [[nodiscard]] QRect segmentRect(int index) const override;
    void segmentTapped(int index) override;
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] int chipWidth(int chip) const;
    // How far `chip` is in the chosen look, 0 to 1.
    [[nodiscard]] qreal chosenLevel(int chip) const;

    ScreenTheme m_theme;
    std::vector<int> m_counts;
    int m_chosen = 0;
    int m_previous = -1;
    qreal m_level = 1;
    QVariantAnimation m_ease;
};

} // namespace oz
