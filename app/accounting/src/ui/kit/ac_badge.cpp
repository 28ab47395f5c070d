/*
 * Turns a document's state, or a plain label and tone, into a small pill, and measures and paints
 * it. The wording and tone are settled first as a look; the size and the painting are then both
 * worked out from that look with the same paddings and font, so a pill given its measured size
 * shows its label whole. The widget only stores a look and passes it to those free functions.
 */
#include "accounting/src/ui/kit/ac_badge.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/ui/kit/ac_text.h"

#include <QPainter>

namespace oz::accounting {
namespace {

constexpr int kBadgeLeft = 6;
constexpr int kBadgeTop = 2;
constexpr int kBadgeRight = 7;
constexpr int kBadgeBottom = 2;
constexpr int kBadgeDot = 6;
constexpr int kBadgeDotGap = 5;
constexpr int kBadgeRadius = 3;

QFont badgeFont()
{
    return acFont(11, 600);
}

} // namespace

AcBadgeLook documentStatusBadge(DocumentStatus status, std::optional<QDate> dueDate, QDate today)
{
    // Tested before the switch so that lateness wins over "Open" and "Part paid". The comparison
    // is strict: a document due on 10 March is still "Open" that day and "Overdue" on the 11th.
    // Without a due date it stays with its status.
    const bool open = status == DocumentStatus::awaitingPayment || status == DocumentStatus::partiallyPaid;
    if (open && dueDate && *dueDate < today)
        return {QStringLiteral("Overdue"), AcTone::negative};
    switch (status) {
    case DocumentStatus::draft:
        return {QStringLiteral("Draft"), AcTone::neutral};
    case DocumentStatus::awaitingPayment:
        return {QStringLiteral("Open"), AcTone::info};
    case DocumentStatus::partiallyPaid:
        return {QStringLiteral("Part paid"), AcTone::warning};
    case DocumentStatus::paid:
        return {QStringLiteral("Paid"), AcTone::positive};
    case DocumentStatus::voided:
        return {QStringLiteral("Void"), AcTone::neutral};
    }
    // Reached only by a value outside the enumerators above, since each of those returns.
    return {QStringLiteral("Draft"), AcTone::neutral};
}

QSize acBadgeSize(const QString &label)
{
    // The fixed parts add up to 6 + 6 + 5 + 7 = 24, so a label 40 wide makes a pill 64 wide.
    return {kBadgeLeft + kBadgeDot + kBadgeDotGap + acTextWidth(badgeFont(), label) + kBadgeRight,
            kBadgeTop + QFontMetrics(badgeFont()).height() + kBadgeBottom};
}

void paintAcBadge(QPainter &painter, const QRectF &bounds, const AcBadgeLook &badge)
{
    const AcToneColors colors = AcToneColors::of(badge.tone);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.background);
    painter.drawRoundedRect(bounds, kBadgeRadius, kBadgeRadius);
    painter.setBrush(colors.dot);
    painter.drawEllipse(QRectF(bounds.left() + kBadgeLeft, bounds.center().y() - kBadgeDot / 2.0, kBadgeDot, kBadgeDot));
    painter.setFont(badgeFont());
    painter.setPen(colors.color);
    // Starts the label 17 from the left edge, just past the dot and its gap. Bounds narrower than
    // the measured size cut the label, while the dot keeps its size.
    const QRectF text = bounds.adjusted(kBadgeLeft + kBadgeDot + kBadgeDotGap, 0, -kBadgeRight, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     acElided(badgeFont(), badge.label, text.width()));
    painter.restore();
}

AcBadge::AcBadge(AcBadgeLook look, QWidget *parent) : QWidget(parent), m_look(std::move(look))
{
    setObjectName(QStringLiteral("acBadge"));
    setAccessibleName(m_look.label);
    // The width may shrink below the hint but not grow past it, and the height is fixed.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

AcBadge::AcBadge(const QString &label, AcTone tone, QWidget *parent) : AcBadge(AcBadgeLook{label, tone}, parent) {}

AcBadge *AcBadge::status(DocumentStatus status, std::optional<QDate> dueDate)
{
    // The date is read once, here: a badge left on screen past midnight keeps its look until
    // setLook is called.
    return new AcBadge(documentStatusBadge(status, dueDate, today()));
}

void AcBadge::setLook(AcBadgeLook look)
{
    m_look = std::move(look);
    setAccessibleName(m_look.label);
    // The size hint depends on the label, so the layout has to ask again; the repaint is needed as
    // well, for a new tone on an equally wide label.
    updateGeometry();
    update();
}

QSize AcBadge::sizeHint() const
{
    return acBadgeSize(m_look.label);
}

QSize AcBadge::minimumSizeHint() const
{
    // Leaves out the label's width, so a tight layout can squeeze the pill down to 24 wide and the
    // painting cuts the text.
    return {kBadgeLeft + kBadgeDot + kBadgeDotGap + kBadgeRight, sizeHint().height()};
}

void AcBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QSize size = sizeHint();
    // Centres the pill in a widget that is taller than it, and never paints wider than the widget
    // or the hint.
    paintAcBadge(painter, QRectF(0, (height() - size.height()) / 2.0, std::min(width(), size.width()), size.height()), m_look);
}

} // namespace oz::accounting
