#pragma once
// The choice of a material's measure type as a row of chips that wraps onto further lines, 8
// points apart: each chip its type's icon, label and unit badge; the chosen one blue with a
// check mark. Tapping a chip reports its type (the chosen one too). With `showError` the other
// chips are framed red over "Please select a measure type". Changes ease over 150 ms.
#include "components/screen_theme.h"
#include "enums/measure_type.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace oz {

class MeasureTypePicker final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kError = QStringLiteral("Please select a measure type");

    MeasureTypePicker(std::function<void(MeasureType)> onChanged, ScreenTheme theme, QWidget *parent = nullptr);

    void render(std::optional<MeasureType> value, bool showError);

    [[nodiscard]] std::optional<MeasureType> value() const { return m_value; }
    [[nodiscard]] bool showsError() const { return m_showError; }

private:
    class Chip;

    std::function<void(MeasureType)> m_onChanged;
    ScreenTheme m_theme;
    std::optional<MeasureType> m_value;
    bool m_showError = false;
    std::vector<Chip *> m_chips;
    QWidget *m_error;
};

} // namespace oz
