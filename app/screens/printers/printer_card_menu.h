#pragma once
// A printer card's action menu, floated on the navigator's overlay under the card's menu
// button: a white rounded card at least 220 wide of the entries printerMenuItems made. Entries
// are 38 high (46 with a note), the heading 26; a disabled entry is greyed and cannot be
// chosen; the printer's present status is bold with a blue check. It behaves as a desktop
// menu: arrows move, Enter chooses, Escape or a press outside closes it. Choosing closes it,
// then reports the action.
#include "components/menu_panel.h"
#include "components/screen_theme.h"
#include "screens/printers/printer_menu_items.h"

#include <QPointer>

#include <functional>
#include <vector>

namespace oz {

class MenuEntry;

class PrinterCardMenu final : public MenuPanel
{
    Q_OBJECT
public:
    static constexpr int kMinWidth = 220;
    static constexpr int kEntryHeight = 38;
    static constexpr int kNotedEntryHeight = 46;
    static constexpr int kHeadingHeight = 26;
    static constexpr int kDividerHeight = 9;
    static constexpr int kShadowRoom = 12;

    PrinterCardMenu(std::vector<PrinterMenuItem> items, std::function<void(CardAction)> chosen, ScreenTheme theme,
                    QWidget *parent = nullptr);
    ~PrinterCardMenu() override;

    [[nodiscard]] const std::vector<PrinterMenuItem> &items() const { return m_items; }
    // The entry widget of each item that is an entry (null for headings and dividers).
    [[nodiscard]] const std::vector<MenuEntry *> &entryWidgets() const { return m_entryWidgets; }
    [[nodiscard]] MenuEntry *entryFor(CardAction action) const;
    void dismiss();
    [[nodiscard]] bool isOpen() const { return !m_closed; }
    // The card under `button` (both in the overlay's coordinates), its right edge at the
    // button's, kept inside an overlay of `bounds`.
    [[nodiscard]] QRect cardAt(const QRect &button, const QSize &bounds) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void choose(CardAction action);

    std::vector<PrinterMenuItem> m_items;
    std::function<void(CardAction)> m_chosen;
    ScreenTheme m_theme;
    std::vector<MenuEntry *> m_entryWidgets;
    bool m_closed = false;
};

// Opens the menu under `button` (in `host`'s coordinates); the overlay owns it.
PrinterCardMenu *openPrinterCardMenu(QWidget *host, const QRect &button, std::vector<PrinterMenuItem> items,
                                     std::function<void(CardAction)> chosen, ScreenTheme theme);

} // namespace oz
