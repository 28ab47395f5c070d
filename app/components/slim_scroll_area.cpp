#include "components/slim_scroll_area.h"

#include "components/keep_toned.h"
#include "core/theme/scroll_bar_rules.h"
#include "core/theme/theme_tokens.h"

#include <QChildEvent>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace oz {
namespace {

// Keeps a scroll area's content from filling its background: the area turns the fill on each
// time it is given a widget, after the widget joined its viewport and before it is shown, so the
// fill is turned off again as the content shows.
class SeeThroughContent final : public QObject
{
public:
    explicit SeeThroughContent(QScrollArea *area) : QObject(area), m_area(area)
    {
        area->viewport()->installEventFilter(this);
        if (QWidget *content = area->widget()) {
            content->setAutoFillBackground(false);
            content->installEventFilter(this);
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded && watched == m_area->viewport()) {
            static_cast<QChildEvent *>(event)->child()->installEventFilter(this);
        } else if (event->type() == QEvent::Show && watched == m_area->widget()) {
            m_area->widget()->setAutoFillBackground(false);
        }
        return false;
    }

private:
    QScrollArea *m_area;
};

} // namespace

void seeThroughScrollArea(QAbstractScrollArea *scroll)
{
    // By attributes rather than a sheet: a sheet on the area would take every widget under it
    // through the style-sheet style, polished again whenever the look changes.
    scroll->viewport()->setAutoFillBackground(false);
    if (auto *area = qobject_cast<QScrollArea *>(scroll))
        new SeeThroughContent(area);
}

void keepSlimScrollBar(QAbstractScrollArea *scroll, ScreenTheme theme, QMargins barMargins)
{
    seeThroughScrollArea(scroll);
    for (QScrollBar *bar : {scroll->verticalScrollBar(), scroll->horizontalScrollBar()})
        keepStyleSheet(bar, [theme, barMargins] { return scrollBarRules(theme(colours::kBorderStrong), barMargins); });
}

} // namespace oz
