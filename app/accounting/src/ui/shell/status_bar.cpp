#include "accounting/src/ui/shell/status_bar.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/shell/bar_texts.h"

#include <toolkit/layout/elided_line.h>

#include <QPainter>

#include <algorithm>

namespace oz::accounting {
namespace {

constexpr int kStatusBarHeight = 26;
constexpr int kStatusIcon = 12;
constexpr int kStatusGap = 12;

struct StatusItem {
    AcIcon icon;
    QString text;
};

// An item whose text would have less room than this beside its icon is left out.
constexpr int kStatusLeastText = 40;

// Paints an item from `x`, its text cut short of `limit`, and returns where the next starts.
qreal paintItem(QPainter &painter, qreal x, qreal limit, const StatusItem &item, const QColor &color, const QColor &iconColor)
{
    const qreal middle = kStatusBarHeight / 2.0;
    paintAcIcon(painter, item.icon, QRectF(x, middle - kStatusIcon / 2.0, kStatusIcon, kStatusIcon), iconColor);
    x += kStatusIcon + 5;
    painter.setPen(color);
    const qreal width = std::min<qreal>(tk::wholeLineWidth(painter.font(), item.text), limit - x);
    tk::drawElidedLine(painter, QRectF(x, 0, width, kStatusBarHeight), Qt::AlignLeft | Qt::AlignVCenter, item.text);
    return x + width;
}

} // namespace

StatusBar::StatusBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("acStatusBar"));
    setFixedHeight(kStatusBarHeight);
}

void StatusBar::render(const std::optional<BookSettings> &settings)
{
    m_settings = settings;
    update();
}

void StatusBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_settings)
        return; // empty room of the same height while the settings load
    painter.fillRect(rect(), AcColors::surfaceAlt());
    painter.fillRect(QRect(0, 0, width(), 1), AcColors::line());
    // Texts are made at each paint, so a date follows a new day format when it repaints.
    const StatusBarTexts now = statusBarTexts(*m_settings);
    painter.setFont(acFont(11.5));
    painter.setRenderHint(QPainter::Antialiasing);
    const StatusItem items[] = {{AcIcon::laptop, now.books},
                                {AcIcon::bank, now.currency},
                                {AcIcon::calendar, now.financialYear},
                                {AcIcon::receipt, now.tax}};
    // The lock keeps its place at the right end; the items before it end in "…" short of it, and
    // one left too little room is left out with those after it.
    const StatusItem lock{now.locked ? AcIcon::lock : AcIcon::lockOpen, now.lock};
    const qreal lockStart = width() - 14 - (kStatusIcon + 5 + tk::wholeLineWidth(painter.font(), lock.text));
    const qreal limit = lockStart - 2 * kStatusGap;
    qreal x = 14;
    for (std::size_t index = 0; index < std::size(items); ++index) {
        const qreal start = index > 0 ? x + 2 * kStatusGap + 1 : x;
        if (start + kStatusIcon + 5 + kStatusLeastText > limit)
            break;
        if (index > 0)
            painter.fillRect(QRectF(x + kStatusGap, (kStatusBarHeight - 12) / 2.0, 1, 12), AcColors::lineStrong());
        x = paintItem(painter, start, limit, items[index], AcColors::slate500(), AcColors::slate400());
    }
    const QColor lockColor = now.locked ? AcColors::amber700() : AcColors::slate500();
    paintItem(painter, lockStart, width(), lock, lockColor, now.locked ? AcColors::amber700() : AcColors::slate400());
}

} // namespace oz::accounting
