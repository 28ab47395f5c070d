#pragma once
// The price of a quoted task as the server worked it out: one row per piece (its description
// and unit price times quantity, "Priced by hand" or, in red, "Can't be priced yet"), the run's
// failure under the rows, and the footer with the review chip and the total. An empty gap
// before the first published run.
#include "components/screen_theme.h"
#include "screens/task_panel/quotation_rules.h"

#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace oz {

class QuotePriceBlock final : public QWidget
{
    Q_OBJECT
public:
    explicit QuotePriceBlock(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(const std::optional<QuoteBlock> &block);

private:
    ScreenTheme m_theme;
    QVBoxLayout *m_rows;
};

} // namespace oz
