/*
 * Holds a current and a leaving content and drives both from one animation running from 0 to 1.
 * showContent() moves the current one to leaving, and place() sets the position and opacity of
 * both at each step. When the fade finishes, the old content is deleted and the effect is taken
 * off the new one. The panel owns what it is given, and the QPointers turn null if a content is
 * deleted elsewhere.
 */
#include "screens/printers/printer_side_panel.h"

#include "components/soft_shadow.h"
#include "core/theme/theme_tokens.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QVariantAnimation>

namespace oz {

PrinterSidePanel::PrinterSidePanel(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_fade(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("printerSidePanel"));
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
    m_fade->setDuration(kFadeMs);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) { place(value.toDouble()); });
    // stop() does not emit finished, so this runs only for a fade that reaches its end.
    connect(m_fade, &QVariantAnimation::finished, this, [this] {
        delete m_leaving;
        if (m_current)
            m_current->setGraphicsEffect(nullptr);
        place(1.0);
    });
}

QString PrinterSidePanel::key() const
{
    return m_current ? m_current->objectName() : QString();
}

void PrinterSidePanel::showContent(QWidget *content)
{
    // Stopped first so that no step of the old fade touches the contents while they are swapped.
    m_fade->stop();
    delete m_leaving; // a fade still running ends at once
    m_leaving = m_current;
    m_current = content;
    for (QWidget *frame : {m_leaving.data(), m_current.data()}) {
        // A new effect replaces any the frame still has from a fade cut short.
        if (frame)
            frame->setGraphicsEffect(new QGraphicsOpacityEffect(frame));
    }
    if (content) {
        content->setParent(this);
        content->show();
        content->raise();
    }
    // Set before the start, so the new content is never painted at full opacity first.
    place(0.0);
    m_fade->start();
}

void PrinterSidePanel::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    m_compact = compact;
    // A change in mid-fade keeps the progress reached; at rest the content stands at full opacity.
    place(m_fade->state() == QAbstractAnimation::Running ? m_fade->currentValue().toDouble() : 1.0);
    update();
}

// The two opacities add up to 1: 40 ms into the 160, progress is 0.25 and the leaving content is
// at 0.75. A frame without an effect is only moved. Wide, the contents start at x = 17.
void PrinterSidePanel::place(qreal progress)
{
    // Wide, the content stands right of the shadow's room and the one-point border line.
    const QRect area = rect().adjusted(m_compact ? 0 : kShadowRoom + 1, 0, 0, 0);
    const struct {
        QWidget *frame;
        qreal opacity;
    } frames[] = {{m_current.data(), progress}, {m_leaving.data(), 1.0 - progress}};
    for (const auto &[frame, opacity] : frames) {
        if (!frame)
            continue;
        frame->setGeometry(area);
        if (auto *effect = qobject_cast<QGraphicsOpacityEffect *>(frame->graphicsEffect()))
            effect->setOpacity(opacity);
    }
}

void PrinterSidePanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place(m_fade->state() == QAbstractAnimation::Running ? m_fade->currentValue().toDouble() : 1.0);
}

void PrinterSidePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_compact) {
        painter.fillRect(rect(), m_theme(colours::kSurface));
        return;
    }
    const QRectF panel(kShadowRoom, 0, width() - kShadowRoom, height());
    // Stretched by 20 past the top, right and bottom, the shadow's shape shows only its left edge
    // within the widget.
    paintSoftShadow(painter, panel.adjusted(0, -20, 20, 20), 0,
                    {faded(QColor::fromRgba(colours::kShadow), m_theme.dark() ? 0.4 : 0.08), {0, 4}, 16, 0});
    painter.fillRect(panel, m_theme(colours::kSurface));
    painter.fillRect(QRectF(kShadowRoom, 0, 1, height()), m_theme(colours::kBorder));
}

} // namespace oz
