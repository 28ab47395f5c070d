#pragma once
// The two stock thresholds of a material's form: "Reorder Point" over a blue note of what it
// signals, and "Minimum Stock Level" over an amber note of what it marks, both optional number
// fields with the material's unit after them. The card only lays them out: the form that holds
// it reads the fields and decides what is saved.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class NumField;

class StockThresholdsCard final : public QWidget
{
    Q_OBJECT
public:
    explicit StockThresholdsCard(const QString &unit, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] NumField *reorderField() const { return m_reorder; }
    [[nodiscard]] NumField *minimumField() const { return m_minimum; }
    // The unit after both fields; none when empty.
    void setUnit(const QString &unit);

private:
    NumField *m_reorder;
    NumField *m_minimum;
};

} // namespace oz
