#pragma once
// The tray over the floor plan while some printers have no place: a light amber box saying how
// many wait ("1 printer not placed yet – drag onto the floor below") over one scrolling row of
// their cards. A card is dragged out with a lifted copy that keeps the point it was taken by
// under the pointer, and stays behind at 35 % opacity until the drag ends.
#include "components/screen_theme.h"
#include "core/models/printer.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QMimeData;

namespace oz {

class UnplacedTray final : public QWidget
{
    Q_OBJECT
public:
    explicit UnplacedTray(ScreenTheme theme, QWidget *parent = nullptr);

    void render(std::vector<Printer> unplaced, std::optional<QString> selectedId);
    [[nodiscard]] const std::vector<Printer> &printers() const;
    // What a drag of the printer's card taken at `grab` (a point on the card) carries.
    [[nodiscard]] static QMimeData *dragData(const QString &printerId, QPointF grab);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    class Strip;

    ScreenTheme m_theme;
    QLabel *m_text;
    Strip *m_strip;
};

} // namespace oz
