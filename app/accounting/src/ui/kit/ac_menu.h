#pragma once
// The accounting module's drop-down menu: entries on a raised surface, floated over the overlay
// of the anchor's navigator just below the anchor, or with its corner at a point (a row menu
// opened at the pointer). Choosing an entry closes the menu, then runs
// the entry; Escape or a press anywhere outside the menu and its anchor closes it and runs
// nothing (the press still reaches what it was aimed at). The anchor itself decides what its
// own press does: a trigger closes its open menu.
//
//   m_menu = AcMenu::open(m_trigger, {{QStringLiteral("Export"), [this] { exportRows(); }}}, [this] { m_menu = nullptr; });
#include "accounting/src/ui/kit/ac_icon.h"
#include "components/menu_panel.h"

#include <toolkit/navigation/overlay_placement.h>

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QVBoxLayout;

namespace oz::accounting {

struct AcMenuItem {
    QString label;
    std::function<void()> onChosen;
    std::optional<AcIcon> icon;
    bool destructive = false; // drawn in red
    // Set on the first entry of a titled group: its title above it, upper-cased, and a divider
    // before it unless it opens the menu.
    std::optional<QString> groupTitle;
};

// How a menu fits its anchor: the drop-down of a form field is as wide as the field and
// scrolls past a greatest height.
struct AcMenuFit {
    int width = 0;     // of the panel; 0: as wide as its entries
    int maxHeight = 0; // of the panel; 0: as tall as its entries
    int minEntryWidth = 0; // 0: the menu's own least width
};

class AcMenu final : public MenuPanel
{
public:
    // `onClosed` runs once the menu is closed, whichever way.
    [[nodiscard]] static AcMenu *open(QWidget *anchor, std::vector<AcMenuItem> items, std::function<void()> onClosed,
                                      AcMenuFit fit = {});
    // With its top-left corner at `global`, over the overlay of `context`'s navigator, moved
    // back inside it near its edges.
    [[nodiscard]] static AcMenu *openAt(QWidget *context, QPoint global, std::vector<AcMenuItem> items,
                                        std::function<void()> onClosed);

    // Closes the menu without running an entry.
    void dismiss();

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AcMenu(QWidget *anchor, std::vector<AcMenuItem> items, std::function<void()> onClosed, AcMenuFit fit);
    static AcMenu *floatOver(QWidget *context, AcMenu *menu, const tk::OverlayPlacement &placement);
    void choose(std::size_t index);
    static void addGroupHeading(QVBoxLayout *column, const QString &title, bool first);
    [[nodiscard]] QRect panelRect() const;

    QPointer<QWidget> m_anchor;
    std::vector<AcMenuItem> m_items;
    // Takes the focus when the menu opens. Kept, not looked up: the entry type has no
    // meta-object of its own, so a findChild by it would match any widget.
    QWidget *m_firstEntry = nullptr;
    std::function<void()> m_onClosed;
    bool m_closed = false;
};

} // namespace oz::accounting
