#pragma once
// The person card a hover opened in a window: the one on show (a closed card is hidden at once
// and deleted later).
#include "accounting/src/ui/kit/ac_person_card.h"

#include <QWidget>

namespace oz::accounting::test {

inline AcPersonCard *shownCard(const QWidget &window)
{
    for (AcPersonCard *card : window.findChildren<AcPersonCard *>(QStringLiteral("acPersonCard")))
        if (card->isVisible())
            return card;
    return nullptr;
}

} // namespace oz::accounting::test
