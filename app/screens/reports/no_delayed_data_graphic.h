#pragma once
// The empty state of a delay card: a pale blue circle 110 across holding the icon in blue,
// the title in bold under it and the message in small grey type, centred.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class NoDelayedDataGraphic final : public QWidget
{
    Q_OBJECT
public:
    // `icon` is a line drawing on the 24-point grid.
    NoDelayedDataGraphic(const QString &title, const QString &message, const char *icon, ScreenTheme theme, QWidget *parent = nullptr);
};

} // namespace oz
