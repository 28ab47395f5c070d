#pragma once
// A filter chip of the stock transactions page: its label and, above 0, its count in a small
// badge; filled blue with light text when selected, white with a grey frame otherwise.
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QAbstractButton>

namespace oz {

class StockFilterChip final : public QAbstractButton
{
    Q_OBJECT
public:
    StockFilterChip(const QString &label, ScreenTheme theme, QWidget *parent = nullptr);

    void render(int count, bool selected);
    [[nodiscard]] int count() const { return m_count; }
    [[nodiscard]] bool selected() const { return m_selected; }
    // Whether the badge shows.
    [[nodiscard]] bool showsBadge() const { return m_count > 0; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] int badgeWidth() const;

    ScreenTheme m_theme;
    HoverFlag m_hover;
    int m_count = 0;
    bool m_selected = false;
};

} // namespace oz
