#include "accounting/src/ui/kit/go_to_section.h"

#include "accounting/src/providers/shell_providers.h"
#include "accounting/src/ui/kit/ac_phone_stack.h"
#include "accounting/src/ui/kit/ac_routes.h"

#include <toolkit/navigation/navigator.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <map>

namespace oz::accounting {

const tk::NavigatorKey &acSectionKey(AcSection section)
{
    static std::map<AcSection, tk::NavigatorKey> keys;
    return keys[section];
}

void goToSection(const tk::Ref &ref, AcSection section, QWidget *page)
{
    ref.notifier(sectionProvider).set(section);
    if (phoneShellActive()) {
        phoneGoToSection(section, page);
        return;
    }
    if (!page)
        return;
    QTimer::singleShot(0, QCoreApplication::instance(), [section, page = QPointer<QWidget>(page)] {
        if (!page)
            return;
        if (tk::Navigator *stack = acSectionKey(section).navigator())
            stack->push(acPageRoute(page));
        else
            delete page.data();
    });
}

void goToSectionThen(const tk::Ref &ref, AcSection section, std::function<void(QWidget *sectionTop)> open)
{
    goToSection(ref, section);
    QTimer::singleShot(0, QCoreApplication::instance(), [section, open = std::move(open)] {
        tk::Navigator *stack = phoneShellActive() ? acPhoneStackKey().navigator() : acSectionKey(section).navigator();
        if (QWidget *top = stack ? stack->currentPage() : nullptr)
            open(top);
    });
}

} // namespace oz::accounting
