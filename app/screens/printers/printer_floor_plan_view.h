#pragma once
// The workspace's floor plan: every printer of the holder's list, in its order, neither
// searched nor filtered. Printers without a place wait in the tray above; the placed ones
// stand on the floor, where a tap selects one and a drag moves it. Places are handed to the
// page as fractions of the floor's size.
#include "components/screen_theme.h"
#include "core/models/printer.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QVBoxLayout;

namespace oz {

class FloorPlanBox;
class UnplacedTray;

class PrinterFloorPlanView final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMargin = 20;
    static constexpr int kBelowTray = 12;

    struct Actions {
        std::function<void(const QString &printerId)> select;
        std::function<void(const QString &printerId, double x, double y)> persistPosition;
    };

    PrinterFloorPlanView(Actions actions, ScreenTheme theme, QWidget *parent = nullptr);

    void render(const std::vector<Printer> &printers, const std::optional<QString> &selectedId);
    [[nodiscard]] FloorPlanBox *plan() const { return m_plan; }
    // Shown only while some printer has no place.
    [[nodiscard]] UnplacedTray *tray() const { return m_tray; }

private:
    Actions m_actions;
    UnplacedTray *m_tray;
    FloorPlanBox *m_plan;
    QVBoxLayout *m_column;
};

} // namespace oz
