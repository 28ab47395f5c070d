/*
 * Paints an icon for one of two modes with a text beside it, and cross-fades the icon when the
 * mode changes. The button is not made checkable and a click leaves m_on alone; setOn is what
 * changes it and starts the fade. paintEvent reads the progress straight from the animation, whose
 * every step asks for a repaint.
 */
#include "screens/task_panel/single_reference_toggle.h"

#include "components/app_icon.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QPainter>
#include <QVariantAnimation>

namespace oz {
namespace {

constexpr int kToggleIconSide = 18;
constexpr int kToggleGap = 8;
constexpr int kToggleHeight = 28;

const char *const kEmptyCircle = R"(<circle cx="12" cy="12" r="8.5"/>)";

QFont toggleFont()
{
    return AppFonts::ui(12.5, 500);
}

} // namespace

SingleReferenceToggle::SingleReferenceToggle(ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_theme(std::move(theme))
    , m_fade(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("singleReferenceToggle"));
    setText(QStringLiteral("Use a single reference for all sizes"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_fade->setDuration(kFadeMs);
    // With both ends at 1 the first paint shows the mode in full, before any fade has run.
    m_fade->setStartValue(1.0);
    m_fade->setEndValue(1.0);
    connect(m_fade, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void SingleReferenceToggle::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    // The value runs from the icon of the mode left (0) to the icon of the mode entered (1).
    m_fade->stop();
    // The end value stays at the 1 set in the constructor. A change in the middle of a fade starts
    // over from 0.
    m_fade->setStartValue(0.0);
    m_fade->start();
    update();
}

QSize SingleReferenceToggle::sizeHint() const
{
    // Measured in the font that paintEvent uses, so that the text fits the hint.
    return {kToggleIconSide + kToggleGap + QFontMetrics(toggleFont()).horizontalAdvance(text()), kToggleHeight};
}

void SingleReferenceToggle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF icon(0, (height() - kToggleIconSide) / 2.0, kToggleIconSide, kToggleIconSide);
    const qreal entered = m_fade->currentValue().toReal();
    const auto paintMode = [&](bool on, qreal opacity) {
        painter.setOpacity(opacity);
        if (!on) {
            paintLineDrawing(painter, kEmptyCircle, icon, m_theme(colours::kInkFaint));
            return;
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kPrimary));
        painter.drawEllipse(icon.adjusted(1.5, 1.5, -1.5, -1.5));
        paintAppIcon(painter, AppIcon::Check, icon.adjusted(4, 4, -4, -4), QColor::fromRgba(colours::kOnPrimary));
    };
    // With two modes, the one left is the opposite of m_on. At 0.25 it is drawn at 0.75 and the
    // new one at 0.25; at 1 it is skipped.
    if (entered < 1)
        paintMode(!m_on, 1 - entered);
    paintMode(m_on, entered);
    // The icon leaves its own opacity on the painter, and without this the text would fade along
    // with it.
    painter.setOpacity(1);
    painter.setFont(toggleFont());
    painter.setPen(m_theme(colours::kInkSoft));
    painter.drawText(QRectF(icon.right() + kToggleGap, 0, width() - icon.right() - kToggleGap, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}

} // namespace oz
