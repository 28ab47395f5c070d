/*
 * Lays a painted caption over blurred content. The widget puts the content and a layer in the same
 * grid cell, and the layer, added later, lies on top and hands its painting to
 * paintComingSoonVeil(). That function stands alone, so views that paint their own figures can
 * call it too.
 */
#include "components/coming_soon_veil.h"

#include "components/app_icon.h"
#include "components/dashboard/dash_icons.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QGraphicsBlurEffect>
#include <QGridLayout>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace oz {
namespace {

// Paints the veil over its parent's content, above it in one cell; a press on it goes to the
// veil, never to the content.
class ComingSoonVeilLayer final : public QWidget
{
public:
    explicit ComingSoonVeilLayer(ScreenTheme theme)
        : m_theme(std::move(theme))
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paintComingSoonVeil(painter, QRectF(rect()), m_theme);
    }

private:
    ScreenTheme m_theme;
};

} // namespace

void paintComingSoonVeil(QPainter &painter, const QRectF &area, const ScreenTheme &theme, const QRectF &captionArea)
{
    const QRectF captionBox = captionArea.isEmpty() ? area : captionArea;
    // Paired with restore() below, so the caller's pen, brush, font and render hints come back
    // unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor veil = theme(colours::kSurface);
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, faded(veil, 0.40));
    gradient.setColorAt(1, faded(veil, 0.55));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(area, 8, 8);

    const QFont font = AppFonts::ui(13, 700);
    const QString caption = QStringLiteral("Coming Soon");
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(caption);
    constexpr qreal kIcon = 16;
    constexpr qreal kGap = 6;
    // Icon, gap and text are centred as one group. In a box 200 wide starting at 0, with text 78
    // wide, left is (200 - 16 - 6 - 78) / 2 = 50 and the text starts at 72.
    const qreal left = captionBox.left() + (captionBox.width() - kIcon - kGap - textWidth) / 2;
    const QColor ink = theme(colours::kInkSoft);
    paintLineDrawing(painter, dashIcons::kClock, QRectF(left, captionBox.center().y() - kIcon / 2, kIcon, kIcon), ink);
    painter.setFont(font);
    painter.setPen(ink);
    // The box is one point wider than the measured text, as slack against rounding.
    painter.drawText(QRectF(left + kIcon + kGap, captionBox.top(), textWidth + 1, captionBox.height()), Qt::AlignVCenter | Qt::AlignLeft, caption);
    painter.restore();
}

ComingSoonVeil::ComingSoonVeil(QWidget *content, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_content(content)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("comingSoonVeil"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(content, 0, 0);
    auto *blur = new QGraphicsBlurEffect(content);
    blur->setBlurRadius(5);
    // The content takes ownership of the effect, which blurs its child widgets along with it.
    content->setGraphicsEffect(blur);
    content->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(new ComingSoonVeilLayer(m_theme), 0, 0);
}

void ComingSoonVeil::mousePressEvent(QMouseEvent *event)
{
    // The layer does not handle presses, so Qt passes them to this widget, its parent. Accepting
    // them here keeps them from the page behind.
    event->accept();
}

} // namespace oz
