#include "accounting/src/ui/kit/ac_icon.h"

#include "components/app_icon.h"
#include "components/form_kit/form_icon.h"
#include "components/toast/toast_icon.h"

namespace oz::accounting {
namespace {

constexpr const char *kSearchDrawing = R"(<circle cx="10.5" cy="10.5" r="6.5"/><path d="M15.5 15.5l5 5"/>)";
constexpr const char *kLockOpenDrawing = R"(<rect x="4.5" y="10.5" width="15" height="10.5" rx="2.5"/>)"
                                         R"(<path d="M8 10.5V7.5a4 4 0 0 1 7.7-1.5"/><path d="M12 14.5v2.5"/>)";

} // namespace

void paintAcIcon(QPainter &painter, AcIcon icon, const QRectF &bounds, const QColor &color)
{
    switch (icon) {
    case AcIcon::arrowLeft:
        return paintAppIcon(painter, AppIcon::ArrowBack, bounds, color);
    case AcIcon::bank:
        return paintAppIcon(painter, AppIcon::Bank, bounds, color);
    case AcIcon::building:
        return paintAppIcon(painter, AppIcon::Building, bounds, color);
    case AcIcon::calendar:
        return paintFormIcon(painter, FormIcon::Calendar, bounds, color);
    case AcIcon::checkCircle:
        return paintToastIcon(painter, ToastIcon::tickCircle, bounds, color);
    case AcIcon::chevronDown:
        return paintFormIcon(painter, FormIcon::ChevronDown, bounds, color);
    case AcIcon::chevronRight:
        return paintFormIcon(painter, FormIcon::ChevronRight, bounds, color);
    case AcIcon::close:
        return paintFormIcon(painter, FormIcon::Close, bounds, color);
    case AcIcon::errorCircle:
        return paintToastIcon(painter, ToastIcon::exclamationCircle, bounds, color);
    case AcIcon::info:
        return paintToastIcon(painter, ToastIcon::infoCircle, bounds, color);
    case AcIcon::laptop:
        return paintAppIcon(painter, AppIcon::Laptop, bounds, color);
    case AcIcon::lock:
        return paintAppIcon(painter, AppIcon::Lock, bounds, color);
    case AcIcon::lockOpen:
        return paintLineDrawing(painter, kLockOpenDrawing, bounds, color);
    case AcIcon::plus:
        return paintFormIcon(painter, FormIcon::Plus, bounds, color);
    case AcIcon::receipt:
        return paintAppIcon(painter, AppIcon::Receipt, bounds, color);
    case AcIcon::search:
        return paintLineDrawing(painter, kSearchDrawing, bounds, color);
    case AcIcon::warning:
        return paintToastIcon(painter, ToastIcon::warningTriangle, bounds, color);
    }
}

} // namespace oz::accounting
