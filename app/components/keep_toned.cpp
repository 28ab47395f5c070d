#include "components/keep_toned.h"

#include "core/theme/app_theme.h"

#include <QEvent>

#include <deque>

namespace oz {
namespace {

// Lives as a child of the widget it watches, so it goes with it. One per widget: the colours
// given to it are set again in the order they were given, so that a later one (a chip's fill
// over a label's plain text colour) still wins after a change of look, as it did when first set.
class RetoneFilter final : public QObject
{
public:
    explicit RetoneFilter(QWidget *widget) : QObject(widget) { widget->installEventFilter(this); }

    static RetoneFilter &of(QWidget *widget)
    {
        for (QObject *child : widget->children())
            if (auto *filter = dynamic_cast<RetoneFilter *>(child))
                return *filter;
        return *new RetoneFilter(widget);
    }

    void add(std::function<void()> apply) { m_applies.push_back(std::move(apply)); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // By index over the ones there were: an apply that keeps another colour on this widget
        // adds it for the next change, and a deque keeps the running one where it is.
        if (event->type() == AppTheme::retoneEvent())
            for (std::size_t i = 0, given = m_applies.size(); i < given; ++i)
                m_applies[i]();
        return false;
    }

private:
    std::deque<std::function<void()>> m_applies;
};

} // namespace

void keepToned(QWidget *widget, std::function<void()> apply)
{
    apply();
    RetoneFilter::of(widget).add(std::move(apply));
}

void keepStyleSheet(QWidget *widget, std::function<QString()> sheet)
{
    keepToned(widget, [widget, sheet = std::move(sheet)] { widget->setStyleSheet(sheet()); });
}

} // namespace oz
