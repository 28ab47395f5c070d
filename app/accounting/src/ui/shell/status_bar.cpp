#include "accounting/src/ui/shell/status_bar.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon.h"
#include "accounting/src/ui/kit/ac_text.h"

#include <QPainter>

namespace oz::accounting {
namespace {

constexpr int kStatusBarHeight = 26;
constexpr int kStatusIcon = 12;
constexpr int kStatusGap = 12;

struct StatusItem {
    AcIcon icon;
    QString text;
};

// Paints an item from `x` and returns where the next starts.
qreal paintItem(QPainter &painter, qreal x, const StatusItem &item, const QColor &color, const QColor &iconColor)
{
    const qreal middle = kStatusBarHeight / 2.0;
    paintAcIcon(painter, item.icon, QRectF(x, middle - kStatusIcon / 2.0, kStatusIcon, kStatusIcon), iconColor);
    x += kStatusIcon + 5;
    painter.setPen(color);
    const qreal width = painter.fontMetrics().horizontalAdvance(item.text);
    painter.drawText(QRectF(x, 0, width + 1, kStatusBarHeight), Qt::AlignLeft | Qt::AlignVCenter, item.text);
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

std::optional<StatusBarTexts> StatusBar::texts() const
{
    if (!m_settings)
        return std::nullopt;
    return statusBarTexts(*m_settings);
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
    qreal x = 14;
    for (std::size_t index = 0; index < std::size(items); ++index) {
        if (index > 0) {
            painter.fillRect(QRectF(x + kStatusGap, (kStatusBarHeight - 12) / 2.0, 1, 12), AcColors::lineStrong());
            x += 2 * kStatusGap + 1;
        }
        x = paintItem(painter, x, items[index], AcColors::slate500(), AcColors::slate400());
    }
    const StatusItem lock{now.locked ? AcIcon::lock : AcIcon::lockOpen, now.lock};
    const qreal lockWidth = kStatusIcon + 5 + painter.fontMetrics().horizontalAdvance(lock.text);
    const QColor lockColor = now.locked ? AcColors::amber700() : AcColors::slate500();
    paintItem(painter, width() - 14 - lockWidth, lock, lockColor, now.locked ? AcColors::amber700() : AcColors::slate400());
}

} // namespace oz::accounting
