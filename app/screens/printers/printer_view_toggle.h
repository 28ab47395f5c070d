#pragma once
// The workspace's choice between the board and the floor plan: two tabs on a grey track, the
// chosen one white with a small shadow and a blue icon. Compact, the tabs show their icons only
// and carry their names as tooltips. A tap on the other tab reports it.
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>

namespace oz {

enum class PrinterViewMode { list, floorPlan };

class PrinterViewToggle final : public QWidget
{
    Q_OBJECT
public:
    PrinterViewToggle(std::function<void(PrinterViewMode)> chosen, ScreenTheme theme, QWidget *parent = nullptr);

    void render(PrinterViewMode mode, bool compact);
    [[nodiscard]] PrinterViewMode mode() const { return m_mode; }
    [[nodiscard]] QRect tabRect(PrinterViewMode mode) const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    [[nodiscard]] int tabWidth() const;

    std::function<void(PrinterViewMode)> m_chosen;
    ScreenTheme m_theme;
    PrinterViewMode m_mode = PrinterViewMode::list;
    bool m_compact = false;
};

} // namespace oz
