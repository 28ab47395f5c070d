#include "core/theme/platform_brightness_observer.h"

#include "core/theme/app_theme.h"

#include <QCoreApplication>
#include <QEvent>

namespace oz {

PlatformBrightnessObserver::PlatformBrightnessObserver(QObject *parent) : QObject(parent)
{
    // A filter on the application object sees the events of every object: the type is
    // compared first, so the others pass at the cost of one comparison.
    QCoreApplication::instance()->installEventFilter(this);
}

PlatformBrightnessObserver::~PlatformBrightnessObserver()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool PlatformBrightnessObserver::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ApplicationPaletteChange && watched == QCoreApplication::instance())
        AppTheme::refresh();
    return false;
}

} // namespace oz
