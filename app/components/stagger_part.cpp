/*
 * Turns one overall progress value into the opacity and the vertical offset of a wrapped widget.
 * setProgress keeps the offset as a fraction of the height and place turns it into pixels, so a
 * resize can lay the content out again without knowing the progress.
 */
#include "components/stagger_part.h"

#include "components/motion_curves.h"

#include <QGraphicsOpacityEffect>

#include <cmath>

namespace oz {

StaggerPart::StaggerPart(QWidget *content, double begin, double end, Motion motion, QWidget *parent)
    : QWidget(parent)
    , m_content(content)
    , m_effect(new QGraphicsOpacityEffect(this))
    , m_begin(begin)
    , m_end(end)
    , m_motion(motion)
{
    m_content->setParent(this);
    setSizePolicy(m_content->sizePolicy());
    setGraphicsEffect(m_effect);
    // Needs the content and the effect in place, since it sets the opacity and positions the
    // content.
    setProgress(0);
}

void StaggerPart::setProgress(double progress)
{
    const double t = motion::interval(progress, m_begin, m_end);
    switch (m_motion) {
    case Motion::FadeAndSlide:
        m_effect->setOpacity(motion::easeOut(t));
        // A fraction of the height: a part 200 px high starts 12 px low and ends at 0.
        m_slide = 0.06 * (1 - motion::easeOutCubic(t));
        break;
    case Motion::FadeAndSlideEaseOutCubic:
        m_effect->setOpacity(motion::easeOutCubic(t));
        m_slide = 0.06 * (1 - motion::easeOutCubic(t));
        break;
    // The two fade-only motions leave m_slide at 0, so the content never moves.
    case Motion::FadeEaseOut:
        m_effect->setOpacity(motion::easeOut(t));
        break;
    case Motion::FadeEaseOutCubic:
        m_effect->setOpacity(motion::easeOutCubic(t));
        break;
    }
    // A fully opaque part is drawn directly, so its text stays crisp once it has arrived.
    m_effect->setEnabled(m_effect->opacity() < 1);
    place();
}

double StaggerPart::opacity() const
{
    return m_effect->opacity();
}

// The content's own minimum size counts too: a layout would have granted it.
QSize StaggerPart::sizeHint() const
{
    return m_content->sizeHint().expandedTo(m_content->minimumSize());
}

QSize StaggerPart::minimumSizeHint() const
{
    return m_content->minimumSizeHint().expandedTo(m_content->minimumSize());
}

bool StaggerPart::hasHeightForWidth() const
{
    return m_content->hasHeightForWidth();
}

int StaggerPart::heightForWidth(int width) const
{
    return m_content->heightForWidth(width);
}

void StaggerPart::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void StaggerPart::place()
{
    // The content keeps its full height while shifted, so its lower edge is clipped until it
    // arrives.
    m_content->setGeometry(0, int(std::lround(m_slide * height())), width(), height());
}

} // namespace oz
