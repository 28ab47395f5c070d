/*
 * Draws a pane header that doubles as a back button, with one look at rest and another under the
 * pointer. The logo is a child widget, while the chevron, arrow and texts are painted, so event()
 * places and hides the logo and paintEvent() draws around it. Both work out the layout from the
 * collapsed flag and underMouse(), and their numbers have to agree.
 */
#include "accounting/src/ui/shell/workspace_link.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "components/logo.h"

#include <QEvent>
#include <QPainter>

namespace oz::accounting {
namespace {

constexpr int kSlot = 25;

} // namespace

WorkspaceLink::WorkspaceLink(bool collapsedPane, std::function<void()> onTap, QWidget *parent)
    : AcTapTarget(std::move(onTap), parent), m_collapsedPane(collapsedPane), m_logo(new Logo(kSlot, this))
{
    setObjectName(QStringLiteral("acWorkspaceLink"));
    setAccessibleName(QStringLiteral("Back to workspace"));
    if (collapsedPane)
        setToolTip(QStringLiteral("Back to workspace"));
    setFixedHeight(40);
    // The painted look depends on the pointer, so entering and leaving must cause a repaint.
    repaintOnHover();
    // Lets the pointer through to the link, so the logo's area hovers and clicks like the rest.
    m_logo->setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool WorkspaceLink::event(QEvent *event)
{
    const bool handled = AcTapTarget::event(event);
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave || event->type() == QEvent::Resize
        || event->type() == QEvent::Show) {
        const int side = m_collapsedPane ? 0 : 8;
        const int chevron = m_collapsedPane || underMouse() ? 0 : 12;
        // Expanded and at rest, the logo starts at 8 + 12 = 20, the same x that paintEvent()
        // reaches after its chevron. Collapsed, it is centred in the width, which is why a resize
        // must place it again.
        const int left = m_collapsedPane ? (width() - kSlot) / 2 : side + chevron;
        m_logo->setGeometry(left, (height() - kSlot) / 2, kSlot, kSlot);
        m_logo->setVisible(!underMouse());
    }
    return handled;
}

void WorkspaceLink::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool hovered = underMouse();
    if (hovered) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(acWhite(0.06));
        painter.drawRoundedRect(QRectF(rect()), 10, 10);
    }
    qreal x = m_collapsedPane ? 0 : 8;
    if (!m_collapsedPane && !hovered) {
        // The kit's chevron, turned to point left.
        painter.save();
        // The origin moves to the chevron's centre first, so the mirroring flips it in place;
        // restore() keeps the later drawing unmirrored.
        painter.translate(x + 7, height() / 2.0);
        painter.scale(-1, 1);
        paintAcIcon(painter, AcIcon::chevronRight, QRectF(-7, -7, 14, 14), acWhite(0.3));
        painter.restore();
        x += 12;
    }
    const QRectF slot(m_collapsedPane ? (width() - kSlot) / 2.0 : x, (height() - kSlot) / 2.0, kSlot, kSlot);
    if (hovered) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(acWhite(0.1));
        painter.drawRoundedRect(slot, 7, 7);
        paintAcIcon(painter, AcIcon::arrowLeft, QRectF(slot.center().x() - 7.5, slot.center().y() - 7.5, 15, 15), acWhite());
    }
    if (m_collapsedPane)
        return;
    // At rest the text starts at 20 + 25 + 9 = 54; hovered, without the chevron, at 8 + 25 + 9 =
    // 42.
    const qreal textLeft = slot.right() + 9;
    const qreal room = width() - textLeft - 4;
    if (!hovered) {
        const QFont title = acFont(15, 800, -0.6);
        painter.setFont(title);
        painter.setPen(acWhite());
        painter.drawText(QRectF(textLeft, 0, room, height()), Qt::AlignLeft | Qt::AlignVCenter,
                         acElided(title, QStringLiteral("Finance"), room));
        return;
    }
    painter.setFont(acFont(8.5, 700, 0.8));
    painter.setPen(acWhite(0.4));
    painter.drawText(QRectF(textLeft, 6, room, 12), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("BACK TO"));
    painter.setFont(acFont(14, 700, -0.4));
    painter.setPen(acWhite());
    painter.drawText(QRectF(textLeft, 17, room, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Workspace"));
}

} // namespace oz::accounting
