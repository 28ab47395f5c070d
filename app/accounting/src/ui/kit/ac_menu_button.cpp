/*
 * Joins a trigger button to at most one open menu. toggle() is the only way in: it closes the menu
 * m_menu points to, or opens a new one with a copy of the items.
 */
#include "accounting/src/ui/kit/ac_menu_button.h"

#include <QHBoxLayout>

namespace oz::accounting {

AcMenuButton::AcMenuButton(const QString &label, ButtonRole role, std::vector<AcMenuItem> items, QWidget *parent)
    : QWidget(parent), m_trigger(acButton(label, role, [this] { toggle(); })), m_items(std::move(items))
{
    m_trigger->setCaret(true);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_trigger);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void AcMenuButton::setKitIcon(std::optional<KitIcon> icon)
{
    m_trigger->setKitIcon(std::move(icon));
}

void AcMenuButton::toggle()
{
    if (m_menu) {
        m_menu->dismiss();
        return;
    }
    // The close callback lives in the menu, outside this widget's tree, so it checks that the
    // button still exists.
    const QPointer<AcMenuButton> self(this);
    m_menu = AcMenu::open(m_trigger, m_items, [self] {
        if (self)
            self->m_menu = nullptr;
    });
}

AcMenuButton::~AcMenuButton()
{
    // The menu floats in an overlay and is not a child of the button, so it has to be closed here.
    if (m_menu)
        m_menu->dismiss();
}

} // namespace oz::accounting
