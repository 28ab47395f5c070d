#pragma once
// One printed side of the logo as a slider in whole millimetres: its label on the left, the
// value ("40 mm") on the right. It is given and reports points; its range is the limits in
// points turned into whole millimetres inside them, one stop a millimetre.
#include <QWidget>

#include <functional>

class QLabel;
class QSlider;

namespace oz::accounting {

struct LogoSizeSliderParams {
    QString label;
    double lowest = 0;  // points
    double highest = 0; // points
    std::function<void(double points)> onChanged;
};

class LogoSizeSlider final : public QWidget
{
    Q_OBJECT
public:
    explicit LogoSizeSlider(LogoSizeSliderParams params, QWidget *parent = nullptr);

    // Shown clamped to the range; reports nothing.
    void setPoints(double points);
    [[nodiscard]] int lowestMillimetres() const;
    [[nodiscard]] int highestMillimetres() const;
    [[nodiscard]] QString valueText() const;
    [[nodiscard]] QSlider *slider() const { return m_slider; }

private:
    LogoSizeSliderParams m_params;
    QSlider *m_slider;
    QLabel *m_value;
};

} // namespace oz::accounting
