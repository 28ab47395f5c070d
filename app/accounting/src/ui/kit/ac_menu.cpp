#include "accounting/src/ui/kit/ac_menu.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "components/form_kit/kit_overlay.h"
#include "components/menu_entry.h"
#include "components/soft_shadow.h"

#include <toolkit/navigation/overlay.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace oz::accounting {
namespace {

constexpr int kMenuShadowMargin = 14;
constexpr int kMenuGap = 4;
constexpr int kMenuRadius = 8;
constexpr int kMenuEntryHeight = 34;
constexpr int kMenuEntryMinWidth = 180;
constexpr int kMenuEntryPadding = 14;

class AcMenuEntry final : public MenuEntry
{
public:
    AcMenuEntry(QString label, std::function<void()> action, QWidget *parent)
        : MenuEntry(std::move(action), kMenuEntryHeight, parent), m_label(std::move(label))
    {
        setObjectName(QStringLiteral("acMenuEntry"));
        setAccessibleName(m_label);
        setMinimumWidth(std::max(kMenuEntryMinWidth, acTextWidth(acFont(13), m_label) + 2 * kMenuEntryPadding));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (isLit())
            painter.fillRect(rect(), AcColors::slate50());
        painter.setFont(acFont(13));
        painter.setPen(AcColors::ink2());
        painter.drawText(rect().adjusted(kMenuEntryPadding, 0, -kMenuEntryPadding, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         acElided(painter.font(), m_label, width() - 2 * kMenuEntryPadding));
    }

private:
    QString m_label;
};

// Just below the anchor, the panel's left edge on the anchor's, kept inside the overlay.
tk::OverlayPlacement belowAnchor(QPointer<QWidget> anchor)
{
    return [anchor](const QWidget &overlay, const QWidget &entry) {
        const QSize size = entry.sizeHint();
        QPoint topLeft = entry.geometry().topLeft();
        if (anchor) {
            const QPoint below = anchor->mapTo(anchor->window(), QPoint(0, anchor->height() + kMenuGap));
            topLeft = overlay.mapFrom(overlay.window(), below) - QPoint(kMenuShadowMargin, kMenuShadowMargin);
        }
        topLeft.setX(std::clamp(topLeft.x(), 0, std::max(0, overlay.width() - size.width())));
        topLeft.setY(std::clamp(topLeft.y(), 0, std::max(0, overlay.height() - size.height())));
        return QRect(topLeft, size);
    };
}

} // namespace

AcMenu *AcMenu::open(QWidget *anchor, std::vector<AcMenuItem> items, std::function<void()> onClosed)
{
    auto *menu = new AcMenu(anchor, std::move(items), std::move(onClosed));
    kitOverlayFor(anchor)->insert(menu, belowAnchor(anchor));
    if (QWidget *first = menu->findChild<AcMenuEntry *>())
        first->setFocus(Qt::PopupFocusReason);
    return menu;
}

AcMenu::AcMenu(QWidget *anchor, std::vector<AcMenuItem> items, std::function<void()> onClosed)
    : MenuPanel([this] { dismiss(); }), m_anchor(anchor), m_items(std::move(items)), m_onClosed(std::move(onClosed))
{
    setObjectName(QStringLiteral("acMenu"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kMenuShadowMargin, kMenuShadowMargin + 4, kMenuShadowMargin, kMenuShadowMargin + 4);
    column->setSpacing(0);
    for (std::size_t index = 0; index < m_items.size(); ++index)
        column->addWidget(new AcMenuEntry(m_items[index].label, [this, index] { choose(index); }, this));
    qApp->installEventFilter(this);
}

void AcMenu::choose(std::size_t index)
{
    const std::function<void()> chosen = m_items.at(index).onChosen;
    dismiss();
    if (chosen)
        chosen();
}

void AcMenu::dismiss()
{
    if (m_closed)
        return;
    m_closed = true;
    qApp->removeEventFilter(this);
    hide();
    if (auto *overlay = dynamic_cast<tk::Overlay *>(parentWidget()))
        overlay->remove(this);
    if (m_onClosed)
        m_onClosed();
}

QSize AcMenu::sizeHint() const
{
    return layout()->sizeHint();
}

QRect AcMenu::panelRect() const
{
    return rect().marginsRemoved(QMargins(kMenuShadowMargin, kMenuShadowMargin, kMenuShadowMargin, kMenuShadowMargin));
}

void AcMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF panel = QRectF(panelRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    paintSoftShadow(painter, panel, kMenuRadius, SoftShadow{QColor::fromRgba(0x33000000), {0, 3}, 10, 0});
    painter.setPen(QPen(AcColors::line(), 1));
    painter.setBrush(AcColors::surface());
    painter.drawRoundedRect(panel, kMenuRadius, kMenuRadius);
}

bool AcMenu::eventFilter(QObject *watched, QEvent *event)
{
    // Only noticed: the press goes on to whatever lies under it.
    if (!m_closed && event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        const bool inPanel = QRect(mapToGlobal(panelRect().topLeft()), panelRect().size()).contains(global);
        const bool inAnchor = m_anchor && QRect(m_anchor->mapToGlobal(QPoint(0, 0)), m_anchor->size()).contains(global);
        if (!inPanel && !inAnchor)
            dismiss();
    }
    return MenuPanel::eventFilter(watched, event);
}

} // namespace oz::accounting
