/*
 * Builds scroll areas that move their content sideways and take their height from it.
 * acSidewaysRow lays the widgets in a row, passes it to acSidewaysScroll, which sets the content
 * and calls acSeeThrough, and then attaches a SidewaysHeight that refits the height as the content
 * or the bar's range changes. The content has to be set first, since the later steps work on
 * scroll->widget().
 */
#include "accounting/src/ui/kit/ac_sideways_scroll.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

namespace oz::accounting {
namespace {

// Sets its scroll area's height from its content's, and from its bar's while that shows.
class SidewaysHeight final : public QObject
{
public:
    // A child of the scroll area, so it is deleted with it; the area must already have its widget.
    explicit SidewaysHeight(QScrollArea *scroll) : QObject(scroll), m_scroll(scroll)
    {
        scroll->widget()->installEventFilter(this);
        connect(scroll->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { fit(); });
        fit();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
            fit();
        return false;
    }

private:
    void fit()
    {
        const QScrollBar *bar = m_scroll->horizontalScrollBar();
        // A maximum above 0 means the content is wider than the viewport. Unlike isVisible(), this
        // also holds before the area is shown.
        const bool barShown = m_scroll->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && bar->maximum() > 0;
        // With a content hint of 32 and a bar hint of 14 the area is 46 high while the bar shows,
        // else 32.
        m_scroll->setFixedHeight(m_scroll->widget()->sizeHint().height() + (barShown ? bar->sizeHint().height() : 0));
    }

    QScrollArea *m_scroll;
};

} // namespace

QScrollArea *acSidewaysScroll(QWidget *content, const char *objectName)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QString::fromLatin1(objectName));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Without this minimum the resizable area could squeeze the content instead of scrolling it.
    // The hint is read once, so the content should be filled before the call.
    content->setMinimumWidth(content->sizeHint().width());
    scroll->setWidget(content);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    acSeeThrough(scroll);
    return scroll;
}

QScrollArea *acSidewaysRow(const std::vector<QWidget *> &widgets, int spacing, const char *objectName)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    layout->addStretch();
    QScrollArea *scroll = acSidewaysScroll(row, objectName);
    acKeepSidewaysBarClear(scroll);
    return scroll;
}

void acKeepSidewaysBarClear(QScrollArea *scroll)
{
    new SidewaysHeight(scroll);
}

void acSeeThrough(QScrollArea *scroll)
{
    // QScrollArea::setWidget made its content fill its background; it must not.
    if (QWidget *content = scroll->widget())
        content->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
}

} // namespace oz::accounting
