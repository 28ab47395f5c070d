/*
 * Splits its area by hand between a column of stacked parts and a detail panel at the right. The
 * setters swap parts, and opening or closing the panel picks a target width that slideTo() either
 * animates to or takes at once. place() turns m_detailWidth into both geometries, so each
 * animation tick and each resize ends there.
 */
#include "screens/people/directory_frame.h"

#include "components/motion_curves.h"
#include "components/reduced_motion.h"
#include "screens/people/people_tokens.h"

#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace oz::people {

DirectoryFrame::DirectoryFrame(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_column(new QWidget(this))
    , m_columnLayout(new QVBoxLayout(m_column))
    , m_slide(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("directoryFrame"));
    m_column->setObjectName(QStringLiteral("directoryColumn"));
    m_columnLayout->setContentsMargins(0, 0, 0, 0);
    m_columnLayout->setSpacing(0);
    m_slide->setDuration(static_cast<int>(kDetailSlide.count()));
    m_slide->setStartValue(0.0);
    m_slide->setEndValue(1.0);
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        // Closing from 320 to 0, an eased value of 0.25 gives 320 + qRound(-320 * 0.25) = 240.
        m_detailWidth = m_slideFrom + qRound((m_slideTo - m_slideFrom) * motion::easeOutCubic(value.toDouble()));
        place();
    });
}

void DirectoryFrame::replace(QPointer<QWidget> &slot, QWidget *part, int index)
{
    if (slot == part)
        return;
    // Deleting the old part clears the QPointer and takes it out of the layout, so `index` counts
    // only the parts that remain.
    delete slot;
    slot = part;
    if (!part)
        return;
    m_columnLayout->insertWidget(index, part, index < 0 ? 1 : 0);
    part->show(); // at once, not a turn later, so a picture taken now has it
}

void DirectoryFrame::setHeader(QWidget *header)
{
    replace(m_header, header, 0);
}

void DirectoryFrame::setToolbar(QWidget *toolbar)
{
    replace(m_toolbar, toolbar, m_header ? 1 : 0);
}

void DirectoryFrame::setBody(QWidget *body)
{
    replace(m_body, body, -1); // the body is always last and takes the room left
}

void DirectoryFrame::setDetail(QWidget *detail)
{
    if (detail && detail != m_detail) {
        delete m_detail;
        m_detail = detail;
        detail->setParent(this);
        detail->show();
    }
    slideTo(detail && m_detailShown ? kDetailWidth : 0);
}

void DirectoryFrame::setDetailShown(bool shown)
{
    m_detailShown = shown;
    if (!shown) {
        // Stopped first, so no later tick can overwrite the zero width.
        m_slide->stop();
        m_detailWidth = 0;
        place();
        return;
    }
    slideTo(m_detail ? kDetailWidth : 0);
}

bool DirectoryFrame::sliding() const
{
    return m_slide->state() == QAbstractAnimation::Running;
}

void DirectoryFrame::slideTo(int width)
{
    if (width == m_detailWidth && !sliding())
        return;
    m_slide->stop();
    if (prefersReducedMotion() || !isVisible()) {
        m_detailWidth = width;
        place();
        return;
    }
    // Starts from the present width: a close asked for at 200 runs on from 200, without a jump.
    m_slideFrom = m_detailWidth;
    m_slideTo = width;
    m_slide->start();
}

void DirectoryFrame::place()
{
    const int detail = m_detailShown ? m_detailWidth : 0;
    // At 1000 wide with m_detailWidth 80, the column gets 920 and the panel starts at x = 920, its
    // other 240 pixels clipped by the frame's right edge.
    m_column->setGeometry(0, 0, width() - detail, height());
    if (m_detail) {
        // The panel keeps its full width and is revealed from the left as the area opens.
        m_detail->setGeometry(width() - detail, 0, kDetailWidth, height());
        m_detail->setVisible(detail > 0);
    }
}

void DirectoryFrame::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), T(m_theme).slate50());
}

void DirectoryFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

} // namespace oz::people
