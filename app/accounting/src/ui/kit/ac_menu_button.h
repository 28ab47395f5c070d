#pragma once
// A button that opens a menu of actions below itself: the kit button with a caret, pressed
// once to open the menu and again to close it without choosing anything.
//
//   auto *more = new AcMenuButton(QStringLiteral("New"), ButtonRole::secondary,
//                                 {{QStringLiteral("Credit note"), [this] { newCreditNote(); }}});
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_menu.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace oz::accounting {

class AcMenuButton final : public QWidget
{
    Q_OBJECT
public:
    AcMenuButton(const QString &label, ButtonRole role, std::vector<AcMenuItem> items, QWidget *parent = nullptr);
    ~AcMenuButton() override;

    void setKitIcon(std::optional<KitIcon> icon);
    // Taken by the next opening; an open menu keeps its entries.
    void setItems(std::vector<AcMenuItem> items) { m_items = std::move(items); }
    [[nodiscard]] const std::vector<AcMenuItem> &items() const { return m_items; }
    [[nodiscard]] bool isOpen() const { return !m_menu.isNull(); }
    [[nodiscard]] RoleButton *trigger() const { return m_trigger; }
    [[nodiscard]] AcMenu *menu() const { return m_menu; }

private:
    void toggle();

    RoleButton *m_trigger;
    std::vector<AcMenuItem> m_items;
    QPointer<AcMenu> m_menu;
};

} // namespace oz::accounting
