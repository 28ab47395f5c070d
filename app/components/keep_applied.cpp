#include "components/keep_applied.h"

#include <deque>
#include <map>

namespace oz {
namespace {

// Lives as a child of the widget it watches, so it goes with it. One per widget: the applies
// given to it for one event are run again in the order they were given, so that a later one (a
// chip's fill over a label's plain text colour) still wins after a change of look, as it did
// when first set.
class ReapplyFilter final : public QObject
{
public:
    explicit ReapplyFilter(QWidget *widget) : QObject(widget) { widget->installEventFilter(this); }

    static ReapplyFilter &of(QWidget *widget)
    {
        for (QObject *child : widget->children())
            if (auto *filter = dynamic_cast<ReapplyFilter *>(child))
                return *filter;
        return *new ReapplyFilter(widget);
    }

    void add(QEvent::Type type, std::function<void()> apply) { m_applies[type].push_back(std::move(apply)); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // By index over the ones there were: an apply that keeps another on this widget adds it
        // for the next event, and a deque keeps the running one where it is.
        const auto found = m_applies.find(event->type());
        if (found != m_applies.end())
            for (std::size_t i = 0, given = found->second.size(); i < given; ++i)
                found->second[i]();
        return false;
    }

private:
    std::map<QEvent::Type, std::deque<std::function<void()>>> m_applies;
};

} // namespace

void keepApplied(QWidget *widget, QEvent::Type type, std::function<void()> apply)
{
    apply();
    ReapplyFilter::of(widget).add(type, std::move(apply));
}

} // namespace oz
