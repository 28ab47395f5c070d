/*
 * Hosts the phone layout as a navigator that fills the widget and has the hub as its first page.
 * The navigator's factory turns a route name that belongs to a section into that section's root
 * page, titled with its label; for other names it returns null.
 */
#include "accounting/src/ui/shell/ac_phone_shell.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_phone_stack.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/shell/section_pages.h"

#include <toolkit/navigation/navigator.h>

#include <QPainter>
#include <QVBoxLayout>

namespace oz::accounting {

AcPhoneShell::AcPhoneShell(tk::Ref ref, PhoneHubActions actions, QWidget *parent)
    : QWidget(parent),
      m_stack(new tk::Navigator(acPhoneStackKey(),
                                [ref](const QString &name, const std::any &) -> QWidget * {
                                    // The factory holds its own copy of ref, since the navigator
                                    // can call it after the constructor has returned.
                                    const std::optional<AcSection> section = acPhoneSectionOfRoute(name);
                                    if (!section)
                                        return nullptr;
                                    return acPhoneRoute(sectionRootPage(ref, *section), sectionLabel(*section)).page;
                                })),
      m_hub(new PhoneHub(ref, std::move(actions)))
{
    setObjectName(QStringLiteral("acPhoneShell"));
    m_stack->setObjectName(QStringLiteral("acPhoneStack"));
    (void)m_stack->push(m_hub, QStringLiteral("acPhoneHub"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_stack);
}

void AcPhoneShell::paintEvent(QPaintEvent *)
{
    // Fills the whole widget, so this colour shows wherever the stack leaves its surface
    // unpainted.
    QPainter(this).fillRect(rect(), AcColors::slate50());
}

} // namespace oz::accounting
