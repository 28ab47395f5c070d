#include "screens/task_panel/action_primary_button.h"

#include "components/progress_ring.h"
#include "components/soft_shadow.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <chrono>

namespace oz {
namespace {

constexpr int kPrimaryIcon = 16;
constexpr int kPrimarySpinner = 15;
constexpr int kPrimaryGap = space::k8;
constexpr int kPrimaryPadding = space::k16;

QFont primaryLabelFont()
{
    return AppFonts::ui(13, 600);
}

// `colour` moved `share` of the way towards black.
QColor darkened(const QColor &colour, qreal share)
{
    return mixedColour(colour, QColor(0, 0, 0, colour.alpha()), share);
}

} // namespace

ActionPrimaryButton::ActionPrimaryButton(ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_theme(std::move(theme))
    , m_fill(this, std::chrono::milliseconds(120))
    , m_spinner(new ProgressRing(colours::kInkFaint, 2, kPrimarySpinner, m_theme, this))
    , m_hover(this)
{
    setObjectName(QStringLiteral("stagePrimaryButton"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_spinner->resize(kPrimarySpinner, kPrimarySpinner);
    m_spinner->hide();
    setEnabled(false);
    setCursor(Qt::ForbiddenCursor);
}

void ActionPrimaryButton::render(const PrimaryActionContent &content)
{
    if (content == m_content)
        return;
    m_content = content;
    setText(content.label);
    setAccessibleName(content.label);
    setEnabled(content.enabled);
    setCursor(content.busy ? Qt::WaitCursor : content.enabled ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
    m_spinner->setVisible(content.busy);
    placeSpinner();
    updateGeometry();
    update();
}

QColor ActionPrimaryButton::fillColour() const
{
    if (m_content.busy)
        return m_theme(colours::kSurfaceMuted);
    if (!isEnabled())
        return m_theme(colours::kBorder);
    const QColor base = m_theme(m_content.colour);
    if (isDown())
        return darkened(base, 0.18);
    return m_hover.isOn() ? darkened(base, 0.10) : base;
}

QSize ActionPrimaryButton::sizeHint() const
{
    return {2 * kPrimaryPadding + kPrimaryIcon + kPrimaryGap + QFontMetrics(primaryLabelFont()).horizontalAdvance(m_content.label), kHeight};
}

QSize ActionPrimaryButton::minimumSizeHint() const
{
    return {2 * kPrimaryPadding + kPrimaryIcon, kHeight};
}

void ActionPrimaryButton::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    placeSpinner();
}

// The icon's room, in a row centred with the label that fits.
void ActionPrimaryButton::placeSpinner()
{
    const QFontMetrics metrics(primaryLabelFont());
    const int labelWidth = std::min(metrics.horizontalAdvance(m_content.label), std::max(0, width() - 2 * kPrimaryPadding - kPrimaryIcon - kPrimaryGap));
    const int left = (width() - kPrimaryIcon - kPrimaryGap - labelWidth) / 2;
    m_spinner->move(left + (kPrimaryIcon - kPrimarySpinner) / 2, (height() - kPrimarySpinner) / 2);
}

void ActionPrimaryButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool lit = isEnabled() && !m_content.busy;
    const QColor fill = m_fill.follow(fillColour());
    const QRectF body = QRectF(rect()).adjusted(1, 1, -1, -2);
    if (lit) {
        const bool strong = m_hover.isOn() || isDown();
        paintSoftShadow(painter, body, radius::k8, {faded(fill, strong ? 0.40 : 0.25), QPointF(0, strong ? 3 : 2), strong ? 8.0 : 5.0, 0});
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(body, radius::k8, radius::k8);

    const QColor ink = lit ? QColor::fromRgba(colours::kOnPrimary) : m_theme(colours::kInkFaint);
    const QFontMetrics metrics(primaryLabelFont());
    const int room = std::max(0, width() - 2 * kPrimaryPadding - kPrimaryIcon - kPrimaryGap);
    const QString shown = metrics.elidedText(m_content.label, Qt::ElideRight, room);
    const int labelWidth = metrics.horizontalAdvance(shown);
    const int left = (width() - kPrimaryIcon - kPrimaryGap - labelWidth) / 2;
    if (!m_content.busy)
        paintPanelIcon(painter, m_content.icon, QRectF(left, (height() - kPrimaryIcon) / 2.0, kPrimaryIcon, kPrimaryIcon), ink);
    painter.setFont(primaryLabelFont());
    painter.setPen(ink);
    painter.drawText(QRect(left + kPrimaryIcon + kPrimaryGap, 0, labelWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
}

} // namespace oz
