#pragma once
// The band along the bottom of the stock entry pages that holds their buttons: the surface
// under a hairline, its row laid out by the page.
#include "components/screen_theme.h"

#include <QWidget>

class QHBoxLayout;

namespace oz {

class StockEntryBottomBar final : public QWidget
{
    Q_OBJECT
public:
    explicit StockEntryBottomBar(ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] QHBoxLayout *row() const { return m_row; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    QHBoxLayout *m_row;
};

} // namespace oz
