#include "accounting/src/ui/kit/ac_menu_button.h"

#include <QHBoxLayout>

namespace oz::accounting {

AcMenuButton::AcMenuButton(const QString &label, AcButtonKind kind, std::vector<AcMenuItem> items, QWidget *parent)
    : QWidget(parent), m_trigger(new AcButton(label, kind, [this] { toggle(); })), m_items(std::move(items))
{
    m_trigger->setCaret(true);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_trigger);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void AcMenuButton::setIconKind(std::optional<AcIcon> icon)
{
    m_trigger->setIconKind(icon);
}

void AcMenuButton::toggle()
{
    if (m_menu) {
        m_menu->dismiss();
        return;
    }
    const QPointer<AcMenuButton> self(this);
    m_menu = AcMenu::open(m_trigger, m_items, [self] {
        if (self)
            self->m_menu = nullptr;
    });
}

AcMenuButton::~AcMenuButton()
{
    if (m_menu)
        m_menu->dismiss();
}

} // namespace oz::accounting
