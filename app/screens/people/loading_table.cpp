#include "screens/people/loading_table.h"

#include "screens/people/people_tokens.h"

#include <QPainter>

#include <array>

namespace oz::people {
namespace {

constexpr QRgb kPlaceholderGrey = 0xFFEEEEEE;
constexpr int kLoadingInset = 24;
constexpr int kLoadingDisc = 28;
constexpr int kLoadingBarHeight = 10;
constexpr int kLoadingGap = 12;
constexpr int kRightBarA = 72;
constexpr int kRightBarB = 80;
constexpr int kRightBarsApart = 60;

} // namespace

LoadingTable::LoadingTable(ScreenTheme theme, QWidget *parent) : QWidget(parent), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("loadingTable"));
    setAccessibleName(QStringLiteral("Loading members"));
    setMinimumHeight(kRows * kRowHeight);
}

int LoadingTable::nameBarWidth(int row)
{
    static constexpr std::array<int, 3> widths{140, 170, 200};
    return widths[std::size_t(row % int(widths.size()))];
}

void LoadingTable::paintEvent(QPaintEvent *)
{
    const T t(m_theme);
    const QColor grey = t.toned(kPlaceholderGrey);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), t.white());
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < kRows; ++row) {
        const int top = row * kRowHeight;
        const qreal middle = top + kRowHeight / 2.0;
        painter.setBrush(grey);
        painter.drawEllipse(QRectF(kLoadingInset, middle - kLoadingDisc / 2.0, kLoadingDisc, kLoadingDisc));
        const auto bar = [&painter, middle](qreal left, qreal width) {
            painter.drawRoundedRect(QRectF(left, middle - kLoadingBarHeight / 2.0, width, kLoadingBarHeight), 4, 4);
        };
        bar(kLoadingInset + kLoadingDisc + kLoadingGap, nameBarWidth(row));
        const qreal lastRight = width() - kLoadingInset;
        bar(lastRight - kRightBarB, kRightBarB);
        bar(lastRight - kRightBarB - kRightBarsApart - kRightBarA, kRightBarA);
        painter.fillRect(QRect(0, top + kRowHeight - 1, width(), 1), t.slate100());
    }
}

} // namespace oz::people
