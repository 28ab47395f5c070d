#include "accounting/src/ui/kit/go_to_section.h"

#include "accounting/src/providers/shell_providers.h"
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

} // namespace oz::accounting
