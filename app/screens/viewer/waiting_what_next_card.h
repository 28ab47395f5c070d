#pragma once
// The waiting page's "What happens next?": the notice that comes, that nothing needs doing
// and whom to ask, each an icon tile beside its title and text.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class WaitingWhatNextCard final : public QWidget
{
    Q_OBJECT
public:
    explicit WaitingWhatNextCard(ScreenTheme theme, QWidget *parent = nullptr);
};

} // namespace oz
