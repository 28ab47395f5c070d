#include "components/theme_cross_fade.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QVariantAnimation>
#include <QWidget>

namespace oz {

// The old look, painted over the whole widget at the fade's opacity.
class ThemeCrossFade::Picture final : public QWidget
{
public:
    explicit Picture(QWidget *target) : QWidget(target)
    {
        setObjectName(kPictureName);
        // Clicks, hovers and wheel turns reach the widgets underneath, which already show
        // the new look.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void cover(QPixmap look)
    {
        m_look = std::move(look);
        m_opacity = 1.0;
        setGeometry(parentWidget()->rect());
        raise();
        show();
        update();
    }

    void setOpacity(qreal opacity)
    {
        m_opacity = opacity;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setOpacity(m_opacity);
        painter.drawPixmap(0, 0, m_look);
    }

private:
    QPixmap m_look;
    qreal m_opacity = 1.0;
};

ThemeCrossFade::ThemeCrossFade(QWidget *target) : QObject(target), m_target(target), m_fade(new QVariantAnimation(this))
{
    m_fade->setDuration(static_cast<int>(kDuration.count()));
    m_fade->setStartValue(1.0);
    m_fade->setEndValue(0.0);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &opacity) {
        if (m_picture)
            m_picture->setOpacity(opacity.toReal());
    });
    connect(m_fade, &QVariantAnimation::finished, this, &ThemeCrossFade::finish);
    m_target->installEventFilter(this);
}

ThemeCrossFade::~ThemeCrossFade()
{
    delete m_picture.data();
}

void ThemeCrossFade::start()
{
    if (!m_target->isVisible())
        return;
    // During a fade this pictures the half-faded picture too: exactly what is on screen.
    QPixmap look = m_target->grab();
    if (!m_picture)
        m_picture = new Picture(m_target);
    m_picture->cover(std::move(look));
    m_fade->stop();
    m_fade->start();
}

bool ThemeCrossFade::eventFilter(QObject *watched, QEvent *event)
{
    // A picture of the old size no longer matches what lies under it.
    if (watched == m_target && event->type() == QEvent::Resize && m_picture)
        finish();
    return false;
}

void ThemeCrossFade::finish()
{
    m_fade->stop();
    delete m_picture.data();
}

} // namespace oz
