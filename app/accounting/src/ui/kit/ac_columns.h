#pragma once
// Views side by side in shares of the width by their flex factors, 16 apart, aligned to the top
// (or all as high as a fixed height); stacked at the full width on a phone, each the fixed
// height when there is one.
#include "accounting/src/ui/kit/ac_adaptive.h"

#include <optional>
#include <utility>
#include <vector>

namespace oz::accounting {

struct AcColumnsPart {
    int flex = 1;
    QWidget *view = nullptr; // owned by the columns
};

class AcColumns final : public AcAdaptive
{
public:
    explicit AcColumns(std::vector<AcColumnsPart> columns, std::optional<int> height = std::nullopt, QWidget *parent = nullptr);

protected:
    [[nodiscard]] QLayout *layoutFor(bool phone) override;

private:
    std::vector<AcColumnsPart> m_columns;
    std::optional<int> m_height;
};

} // namespace oz::accounting
