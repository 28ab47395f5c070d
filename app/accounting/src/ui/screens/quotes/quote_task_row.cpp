#include "accounting/src/ui/screens/quotes/quote_task_row.h"

#include "accounting/src/ui/kit/ac_badge.h"
#include "accounting/src/ui/kit/ac_clamped_label.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon.h"
#include "accounting/src/ui/kit/ac_text.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace oz::accounting {
namespace {

constexpr int kTaskBoxSize = 16;

// The tick box: filled blue with a check when ticked, an outline otherwise, faded when disabled.
class QuoteTaskBox final : public QWidget
{
public:
    QuoteTaskBox(bool ticked, bool enabled) : m_ticked(ticked)
    {
        setFixedSize(kTaskBoxSize, kTaskBoxSize);
        setEnabled(enabled);
    }

    void setTicked(bool ticked)
    {
        m_ticked = ticked;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (!isEnabled())
            painter.setOpacity(0.45);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath outline;
        outline.addRoundedRect(box, 3.5, 3.5);
        if (m_ticked) {
            painter.fillPath(outline, AcColors::blue());
            paintAcIcon(painter, AcIcon::check, box.adjusted(2, 2, -2, -2), Qt::white);
        } else {
            painter.fillPath(outline, AcColors::surface());
            painter.setPen(QPen(AcColors::lineStrong(), 1));
            painter.drawPath(outline);
        }
    }

private:
    bool m_ticked;
};

AcTextStyle taskNameStyle(bool ready)
{
    return ready ? AcTextStyle{acFont(13), AcColors::ink()} : AcText::muted();
}

} // namespace

QuoteTaskRow::QuoteTaskRow(const UncoveredTask &task, bool selected, std::function<void()> toggled, QWidget *parent)
    : QWidget(parent), m_taskId(task.taskId), m_ready(task.ready), m_ticked(task.ready && selected), m_toggled(std::move(toggled)),
      m_box(new QuoteTaskBox(m_ticked, bool(m_toggled)))
{
    setObjectName(QStringLiteral("quoteTaskRow"));
    if (m_toggled)
        setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 7, 12, 7);
    row->setSpacing(10);
    row->addWidget(m_box);
    const bool ready = task.ready;
    auto *name = new AcClampedLabel(task.name, [ready] { return taskNameStyle(ready); }, 1);
    name->setObjectName(QStringLiteral("quoteTaskName"));
    row->addWidget(name, 1);
    if (task.reason) {
        auto *reason = new AcBadge(*task.reason, AcTone::warning);
        reason->setObjectName(QStringLiteral("quoteTaskReason"));
        row->addWidget(reason);
    }
}

void QuoteTaskRow::setTicked(bool ticked)
{
    m_ticked = m_ready && ticked;
    static_cast<QuoteTaskBox *>(m_box)->setTicked(m_ticked);
}

void QuoteTaskRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_toggled && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        m_toggled();
}

} // namespace oz::accounting
