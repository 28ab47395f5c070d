#pragma once
// The printer fleet's filter chips in one painted row, each with its label and its count in a
// small badge: the chip of the selected label blue with a white label and badge and a soft
// shadow, the others white with a grey border; a change of selection eases over 200 ms. The
// selected label may name no chip shown (a chip whose count fell to 0 is gone): then none is
// drawn selected. A tap reports the chip's label; the page sets the chips and the selection.
#include "components/screen_theme.h"
#include "components/tap_strip.h"
#include "screens/production_dashboard/production_dashboard_figures.h"

#include <QVariantAnimation>

#include <vector>

namespace oz {

class ProductionFleetChips final : public TapStrip
{
    Q_OBJECT
public:
    static constexpr int kChipHeight = 36;
    static constexpr int kSelectionMs = 200;

    explicit ProductionFleetChips(ScreenTheme theme, QWidget *parent = nullptr);

    void setChips(std::vector<ProductionFleetChip> chips, const QString &selected);
    [[nodiscard]] const std::vector<ProductionFleetChip> &chips() const { return m_chips; }
    // The labels of the chips shown, in order.
    [[nodiscard]] QStringList labels() const;
    // The chip drawn selected, -1 for none.
    [[nodiscard]] int selectedChip() const;
    [[nodiscard]] bool isEasing() const { return m_ease.state() == QAbstractAnimation::Running; }
    [[nodiscard]] QRect chipRect(int chip) const { return segmentRect(chip); }
    [[nodiscard]] QSize sizeHint() const override;

signals:
    void chipTapped(const QString &label);

protected:
    [[nodiscard]] int segmentCount() const override { return int(m_chips.size()); }
    [[nodiscard]] QRect segmentRect(int index) const override;
    void segmentTapped(int index) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] int chipWidth(int chip) const;
    // How far `label`'s chip is in the selected look, 0 to 1.
    [[nodiscard]] qreal selectedLevel(const QString &label) const;

    ScreenTheme m_theme;
    std::vector<ProductionFleetChip> m_chips;
    QString m_selected;
    QString m_previous;
    qreal m_level = 1;
    QVariantAnimation m_ease;
};

} // namespace oz
