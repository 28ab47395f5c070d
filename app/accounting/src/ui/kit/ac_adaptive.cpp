#include "accounting/src/ui/kit/ac_adaptive.h"

#include "accounting/src/ui/kit/ac_phone.h"

#include <QLayout>

namespace oz::accounting {

bool AcAdaptive::isPhoneLayout() const
{
    return m_watch && m_watch->isPhone();
}

void AcAdaptive::adapt()
{
    m_watch = new AcPhoneWatch(this, [this](bool phone) {
        // The old layout goes first: a widget takes a new layout only when it has none.
        delete layout();
        QLayout *fresh = layoutFor(phone);
        fresh->setContentsMargins(0, 0, 0, 0);
        setLayout(fresh);
    });
}

} // namespace oz::accounting
