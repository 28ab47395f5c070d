#pragma once
// The menu a priority or billing cell opens right under itself, on the kit overlay: a white
// card with one 40-point entry per value, each the value's pill (bold for the current one) and
// a blue check on the current one. It behaves as a desktop menu: the current entry has the
// focus, the arrow keys move it round the entries, Enter or Space choose, Escape or a press
// outside the menu and its cell close it. Choosing closes it, then reports the choice. The
// widget cells and the painted rows of a table open it the same way, at the cell's rectangle.
//
//   m_menu = openCellMenu(viewport, cellRect, task.billingStatus, [this, id](BillingStatus chosen) { save(id, chosen); });
#include "components/menu_panel.h"
#include "components/screen_theme.h"
#include "screens/task_panel/dropdown_cell_look.h"

#include <QPointer>

#include <functional>
#include <vector>

namespace oz {

class MenuEntry;

struct CellMenuEntry {
    CellPill pill;
    bool current = false;
};

class DropdownCellMenu final : public MenuPanel
{
    Q_OBJECT
public:
    static constexpr int kEntryHeight = 40;
    static constexpr int kMinWidth = 140;
    static constexpr int kDrop = 4;          // between the cell's bottom and the card
    static constexpr int kReachPastCell = 8; // the card reaches this far past the cell's right edge
    static constexpr int kShadowMargin = 12; // around the card, for its shadow

    DropdownCellMenu(QWidget *host, const QRect &cell, std::vector<CellMenuEntry> entries, std::function<void(int)> chosen,
                     ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
    ~DropdownCellMenu() override;

    // The card's geometry for the cell (in the overlay's coordinates) within an overlay of that
    // size: under the cell and its left edge at the cell's, moved up or left only to stay inside.
    [[nodiscard]] static QRect cardGeometry(const QRect &cell, int entryCount, const QSize &overlay);
    [[nodiscard]] const std::vector<MenuEntry *> &entries() const { return m_entries; }
    // The entry of the current value, or -1.
    [[nodiscard]] int currentIndex() const { return m_current; }
    // Closes the menu without a choice; the focus goes back to the cell when the menu had it.
    void dismiss();
    [[nodiscard]] bool isOpen() const { return !m_closed; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void choose(int index);
    [[nodiscard]] QRect cellOnScreen() const;

    QPointer<QWidget> m_host;
    QRect m_cell; // in the host's coordinates
    std::function<void(int)> m_chosen;
    ScreenTheme m_theme;
    std::vector<MenuEntry *> m_entries;
    int m_current = -1;
    bool m_closed = false;
};

// Opens the menu of `entries` under `cell` (in `host`'s coordinates); `chosen` gets the index of
// the entry chosen. The overlay owns the menu. The typed forms list a cell's values.
DropdownCellMenu *openDropdownCellMenu(QWidget *host, const QRect &cell, std::vector<CellMenuEntry> entries,
                                       std::function<void(int)> chosen, ScreenTheme theme = ScreenTheme::current());
DropdownCellMenu *openCellMenu(QWidget *host, const QRect &cell, TaskPriority current,
                               std::function<void(TaskPriority)> chosen, ScreenTheme theme = ScreenTheme::current());
DropdownCellMenu *openCellMenu(QWidget *host, const QRect &cell, BillingStatus current,
                               std::function<void(BillingStatus)> chosen, ScreenTheme theme = ScreenTheme::current());

} // namespace oz
