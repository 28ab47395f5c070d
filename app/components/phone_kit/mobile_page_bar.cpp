/*
 * Lays out the back button and the actions as child widgets and paints the ground, the bottom edge
 * and the title itself. The title is no widget, so its box is worked out from the children's
 * geometry at each paint. The setters store their value and ask for a repaint, apart from
 * setActions(), which rebuilds the trailing container.
 */
#include "components/phone_kit/mobile_page_bar.h"

#include "components/phone_kit/mobile_back_button.h"
#include "components/phone_kit/mobile_bar_icon_button.h"
#include "components/phone_kit/mobile_tokens.h"
#include "components/role_button.h"
#include "core/theme/app_fonts.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>

namespace oz {
namespace {

QFont barTitleFont(PhoneLook look)
{
    return look == PhoneLook::apple ? AppFonts::ui(17, 600) : AppFonts::ui(22, 400);
}

} // namespace

MobilePageBar::MobilePageBar(Params params, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_theme(std::move(theme)), m_look(phoneLook()), m_title(std::move(params.title)),
      m_background(params.background), m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("mobilePageBar"));
    setFixedHeight(m_look == PhoneLook::apple ? kAppleHeight : kMaterialHeight);
    m_row->setContentsMargins(m_look == PhoneLook::apple ? space::k8 : space::k4, 0, 0, 0);
    m_row->setSpacing(0);
    if (params.backLabel) {
        m_back = mobileBackButton(*params.backLabel, m_theme);
        m_row->addWidget(m_back);
    }
    // The stretch stands between the back button and the actions and pushes the latter to the far
    // end. It must be added before setActions(), which appends its container to the row.
    m_row->addStretch(1);
    setActions(std::move(params.actions));
}

void MobilePageBar::setTitle(const QString &title)
{
    m_title = title;
    update();
}

void MobilePageBar::setTitleOpacity(qreal opacity)
{
    // An unchanged opacity costs no repaint. When the stored value is exactly 0, only another 0
    // counts as equal.
    if (qFuzzyCompare(opacity, m_titleOpacity))
        return;
    m_titleOpacity = opacity;
    update();
}

void MobilePageBar::setActions(std::vector<MobileBarIcon> actions)
{
    // Deleting the container removes its buttons and its place in the row. The pointer is cleared
    // at once because the Apple branch may return without a new container, and titleBox() tests
    // it.
    delete m_trailing;
    m_trailing = nullptr;
    // Apple: nothing at all at the end of a bar without actions; Material: the gap always.
    if (actions.empty() && m_look == PhoneLook::apple) {
        m_row->setContentsMargins(m_row->contentsMargins().left(), 0, 0, 0);
        return;
    }
    m_trailing = new QWidget;
    m_trailing->setObjectName(QStringLiteral("mobileBarTrailing"));
    auto *row = new QHBoxLayout(m_trailing);
    row->setContentsMargins(0, 0, m_look == PhoneLook::material ? kMaterialTrailingGap : space::k8, 0);
    row->setSpacing(m_look == PhoneLook::apple ? space::k4 : 0);
    for (MobileBarIcon &action : actions)
        row->addWidget(mobileBarIconButton(std::move(action), m_theme));
    m_row->addWidget(m_trailing);
}

void MobilePageBar::setScrolledUnder(bool scrolledUnder)
{
    if (scrolledUnder == m_scrolledUnder)
        return;
    m_scrolledUnder = scrolledUnder;
    update();
}

QRectF MobilePageBar::titleBox() const
{
    if (m_look == PhoneLook::apple) {
        // Centred on the bar, clear of whatever stands at either end.
        int side = m_trailing ? m_trailing->width() : 0;
        if (m_back)
            side = std::max(side, m_back->geometry().right() + 1);
        return QRectF(side, 0, width() - 2 * side, height());
    }
    // The Material title is not centred: it starts after the back button, or at the margin without
    // one, and ends before the actions.
    const int left = m_back ? m_back->geometry().right() + 1 + space::k12 : space::k16;
    const int right = m_trailing ? m_trailing->geometry().left() - space::k8 : width() - space::k16;
    return QRectF(left, 0, right - left, height());
}

void MobilePageBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor ground = m_theme(m_background);
    // The Apple ground is slightly translucent, at 0.94.
    if (m_look == PhoneLook::apple)
        ground = faded(ground, 0.94);
    painter.fillRect(rect(), ground);
    if (m_look == PhoneLook::apple) {
        painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(MobileTokens::hairline));
    } else if (m_scrolledUnder) {
        // Elevation 1: the edge of the raised bar.
        painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(colours::kBorder));
    }
    if (m_titleOpacity <= 0 || m_title.isEmpty())
        return;
    const QRectF box = titleBox();
    // Set after the ground and the edge are painted, so that only the title fades.
    painter.setOpacity(m_titleOpacity);
    painter.setPen(m_theme(MobileTokens::ink));
    painter.setFont(barTitleFont(m_look));
    const QString shown = QFontMetrics(painter.font()).elidedText(m_title, Qt::ElideRight, int(box.width()));
    painter.drawText(box, Qt::AlignVCenter | (m_look == PhoneLook::apple ? Qt::AlignHCenter : Qt::AlignLeft), shown);
}

} // namespace oz
