#include "components/toast/toast_clearance.h"

#include "components/toast/toast_manager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace oz {
namespace {

// Between the toast's lower edge and the area it keeps clear of.
constexpr int kGap = 8;

std::vector<QPointer<QWidget>> &areas()
{
    static std::vector<QPointer<QWidget>> registered;
    return registered;
}

// Places the toast afresh whenever its area comes, goes or moves: the area, or any of the
// panels and sheets it sits in, sliding in under a toast already shown.
class AreaWatch final : public QObject
{
public:
    explicit AreaWatch(QWidget *area) : QObject(area), m_area(area) { hook(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ParentChange:
            hook();
            replaceToast();
            break;
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            replaceToast();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void hook()
    {
        // Up to the top of the chain as it stands: a panel built before it is put in a window
        // is a window itself until then, and tells of its new parent by its own ParentChange.
        for (QWidget *widget = m_area; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
            widget->installEventFilter(this); // installing twice keeps one filter
    }

    static void replaceToast()
    {
        // The overlay places its entries again when one asks for a new layout.
        if (QWidget *toast = ToastManager::instance().entry()) {
            QEvent request(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(toast, &request);
        }
    }

    QWidget *m_area;
};

} // namespace

void keepToastsClear(QWidget *area)
{
    std::erase_if(areas(), [](const QPointer<QWidget> &known) { return known.isNull(); });
    areas().emplace_back(area);
    new AreaWatch(area);
}

QRect clearOfActionAreas(const QWidget &overlay, QRect toast)
{
    // Raising the toast over one area may bring it over another higher up: go on until none is under it.
    for (bool moved = true; moved;) {
        moved = false;
        for (const QPointer<QWidget> &area : areas()) {
            if (!area || !area->isVisible() || area->window() != overlay.window())
                continue;
            const QRect shown(area->mapTo(overlay.window(), QPoint(0, 0)) - overlay.mapTo(overlay.window(), QPoint(0, 0)),
                              area->size());
            if (shown.intersects(toast) && shown.top() - kGap > 0) {
                toast.moveBottom(std::min(toast.bottom(), shown.top() - kGap - 1));
                moved = true;
            }
        }
    }
    return toast;
}

} // namespace oz
