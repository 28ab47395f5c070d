/*
 * Draws a client's avatar and status badge through free functions, which the card delegate and the
 * panel's head call with their own painter and the two small widgets call from paintEvent. Sizes
 * derive from the bounds for the avatar and from the label's width for the badge, so a caller can
 * measure with statusBadgeSize before placing its neighbours. Both paint functions save and
 * restore the painter, so the caller's pen, brush and font survive.
 */
#include "screens/people/client_marks.h"

#include "core/theme/app_fonts.h"
#include "screens/people/people_format.h"
#include "screens/people/people_tokens.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace oz::people {
namespace {

// Fractions of the avatar's side: at 36 the corner radius is 10.08 and the text size 12.96; at 72
// both double.
constexpr qreal kClientAvatarCorner = 0.28;
constexpr qreal kClientAvatarText = 0.36;
constexpr qreal kStatusBadgeHeight = 22;
constexpr qreal kStatusBadgePadding = 8;
constexpr qreal kStatusBadgeDot = 6;
constexpr qreal kStatusBadgeDotGap = 5;

QFont statusBadgeFont()
{
    return AppFonts::ui(11, 700);
}

QString statusWord(bool active)
{
    return active ? QStringLiteral("Active") : QStringLiteral("Inactive");
}

} // namespace

void paintClientAvatar(QPainter &painter, const QRectF &bounds, const Company &company, const ScreenTheme &theme)
{
    const qreal side = std::min(bounds.width(), bounds.height());
    // The largest square centred in the bounds: bounds of 40 by 36 give a side of 36 with 2 left
    // free at each end.
    const QRectF square(bounds.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    const T t(theme);
    // A company without a colour gets the common fallback, toned for the theme in the same way.
    // The initials use the full colour and the square a 15 % tint of it.
    const QColor colour = company.color ? t.toned(company.color->rgba()) : t.toned(kNoCompanyColour);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(colour, 0.15));
    painter.drawRoundedRect(square, side * kClientAvatarCorner, side * kClientAvatarCorner);
    QFont font = AppFonts::ui(side * kClientAvatarText, 800);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.3);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(square, Qt::AlignCenter, initials(company.name));
    painter.restore();
}

QSizeF statusBadgeSize(bool active)
{
    const qreal label = QFontMetricsF(statusBadgeFont()).horizontalAdvance(statusWord(active));
    // Rounded up so that the label keeps its full width: one of 37.4 makes 8 + 6 + 5 + 37.4 + 8 =
    // 64.4, so 65.
    return {std::ceil(kStatusBadgePadding + kStatusBadgeDot + kStatusBadgeDotGap + label + kStatusBadgePadding), kStatusBadgeHeight};
}

void paintStatusBadge(QPainter &painter, const QRectF &bounds, bool active, const ScreenTheme &theme)
{
    const T t(theme);
    QSizeF size = statusBadgeSize(active);
    // In narrow bounds the pill shrinks and its label is elided. In wide ones it keeps its size at
    // the left edge, centred in height, which lets a caller pass a whole line.
    size.setWidth(std::min(size.width(), bounds.width()));
    const QRectF pill(QPointF(bounds.left(), bounds.center().y() - size.height() / 2), size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(active ? t.green50() : t.slate100());
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter.setBrush(active ? t.green() : t.slate400());
    const QRectF dot(pill.left() + kStatusBadgePadding, pill.center().y() - kStatusBadgeDot / 2, kStatusBadgeDot, kStatusBadgeDot);
    painter.drawEllipse(dot);
    // What lies between the dot and the right padding. A pill 65 wide from x 0 has its dot end at
    // 14 and its text start at 19, with 65 - 8 - 14 - 5 = 38 for a label of 37.4. A pill of 27 or
    // less leaves 0.
    const QRectF text(dot.right() + kStatusBadgeDotGap, pill.top(),
                      std::max<qreal>(0, pill.right() - kStatusBadgePadding - dot.right() - kStatusBadgeDotGap), pill.height());
    painter.setFont(statusBadgeFont());
    painter.setPen(active ? t.greenText() : t.slate500());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(statusBadgeFont()).elidedText(statusWord(active), Qt::ElideRight, text.width()));
    painter.restore();
}

// Keeps its own copy of the company and has no way to change it; a changed company needs a new
// avatar.
ClientAvatar::ClientAvatar(Company company, int side, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_company(std::move(company)), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("clientAvatar"));
    setFixedSize(side, side);
    setAccessibleName(initials(m_company.name));
}

void ClientAvatar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintClientAvatar(painter, rect(), m_company, m_theme);
}

StatusBadge::StatusBadge(bool active, ScreenTheme theme, QWidget *parent) : QWidget(parent), m_active(active), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("statusBadge"));
    setAccessibleName(statusWord(active));
    // Fixed both ways, so a layout gives the badge its size hint and does not stretch it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize StatusBadge::sizeHint() const
{
    // The width is already a whole number, so the rounding in toSize cannot cut the label.
    return statusBadgeSize(m_active).toSize();
}

void StatusBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintStatusBadge(painter, rect(), m_active, m_theme);
}

} // namespace oz::people
