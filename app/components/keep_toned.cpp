#include "components/keep_toned.h"

#include "core/theme/app_theme.h"

#include <QEvent>

namespace oz {
namespace {

// Lives as a child of the widget it watches, so it goes with it.
class RetoneFilter final : public QObject
{
public:
    RetoneFilter(QWidget *widget, std::function<void()> apply)
        : QObject(widget)
        , m_apply(std::move(apply))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == AppTheme::retoneEvent())
            m_apply();
        return false;
    }

private:
    std::function<void()> m_apply;
};

} // namespace

void keepToned(QWidget *widget, std::function<void()> apply)
{
    apply();
    new RetoneFilter(widget, std::move(apply));
}

} // namespace oz
