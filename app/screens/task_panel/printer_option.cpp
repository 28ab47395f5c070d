/*
 * Paints a selectable printer row by hand from values stored by the last render call. That call
 * takes the panel's decisions, derives the badge and detail line from the printer, and brings the
 * button's checked, enabled and accessible state in line before asking for a repaint. Painting and
 * the size hints read the stored values, so a changed printer shows only after another render.
 */
#include "screens/task_panel/printer_option.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace oz {
namespace {

constexpr int kOptionPadding = space::k12;
constexpr int kOptionRadio = 18;
constexpr int kOptionBadgeHeight = 20;
constexpr int kOptionOneLine = 48;
constexpr int kOptionTwoLines = 60;

QFont optionNicknameFont()
{
    return AppFonts::ui(13.5, 700);
}

QFont optionDetailFont()
{
    return AppFonts::ui(12, 400);
}

QFont optionBadgeFont()
{
    return AppFonts::ui(11, 700);
}

} // namespace

PrinterOption::PrinterOption(ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("printerOption"));
    setCheckable(true);
    // Qt must not uncheck sibling rows by itself; which row is selected comes in through render.
    setAutoExclusive(false);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PrinterOption::render(const Printer &printer, bool selected, bool isCurrent, bool choosable)
{
    m_printer = printer;
    // Painting goes by this flag and not by isChecked(), so a click alone does not change the
    // row's look.
    m_selected = selected;
    m_current = isCurrent;
    m_badge = printerBadge(printer, isCurrent);
    m_detail = printerDetailLine(printer);
    // A click checks a checkable button on its own; the panel decides what is selected.
    setChecked(selected);
    setEnabled(choosable);
    setCursor(choosable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setAccessibleName(printer.nickname + QStringLiteral(", ") + m_badge.text);
    // The height follows the detail line: 48 without one, 60 with one. sizeHint makes the same
    // choice, and the two must agree.
    setFixedHeight(m_detail.isEmpty() ? kOptionOneLine : kOptionTwoLines);
    update();
}

// Being disabled fades a row only while it is not selected, so a selected printer that cannot be
// chosen stays fully visible.
qreal PrinterOption::shownOpacity() const
{
    return !isEnabled() && !m_selected ? kUnavailableOpacity : 1.0;
}

QSize PrinterOption::sizeHint() const
{
    return {320, m_detail.isEmpty() ? kOptionOneLine : kOptionTwoLines};
}

QSize PrinterOption::minimumSizeHint() const
{
    return {160, sizeHint().height()};
}

// The radio mark is placed from the left and the badge from the right; the text gets what remains
// between them.
void PrinterOption::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(shownOpacity());

    const qreal border = m_selected ? 1.5 : 1.0;
    // A stroke is centred on its path, so the frame is moved in by half its width (0.75 for the
    // 1.5 border) to keep it from being clipped at the widget's edge.
    const QRectF frame = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    painter.setPen(QPen(m_theme(m_selected ? colours::kPrimary : colours::kBorder), border));
    painter.setBrush(m_theme(m_selected ? colours::kPrimarySoft : colours::kPage));
    painter.drawRoundedRect(frame, radius::k10, radius::k10);

    // The radio mark: a ring, filled blue with a white centre when selected.
    const QRectF radio(kOptionPadding, (height() - kOptionRadio) / 2.0, kOptionRadio, kOptionRadio);
    if (m_selected) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kPrimary));
        painter.drawEllipse(radio);
        painter.setBrush(m_theme(colours::kSurface));
        painter.drawEllipse(radio.center(), 3.5, 3.5);
    } else {
        painter.setPen(QPen(m_theme(colours::kBorderStrong), 1.5));
        painter.setBrush(Qt::NoBrush);
        // The ring is drawn 0.75 inside, half its pen, so its outer edge matches the filled circle
        // of a selected row.
        painter.drawEllipse(radio.adjusted(0.75, 0.75, -0.75, -0.75));
    }

    const QFontMetricsF badgeMetrics(optionBadgeFont());
    // Rounded up so that a fractional text width does not leave the badge too narrow for its text.
    const qreal badgeWidth = std::ceil(badgeMetrics.horizontalAdvance(m_badge.text)) + 2 * space::k8;
    const QRectF badge(width() - kOptionPadding - badgeWidth, (height() - kOptionBadgeHeight) / 2.0, badgeWidth, kOptionBadgeHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(m_badge.ground));
    painter.drawRoundedRect(badge, kOptionBadgeHeight / 2.0, kOptionBadgeHeight / 2.0);
    painter.setFont(optionBadgeFont());
    painter.setPen(m_theme(m_badge.ink));
    painter.drawText(badge, Qt::AlignCenter, m_badge.text);

    const qreal left = radio.right() + space::k12;
    // A long badge in a narrow row could make this negative; at 0 the texts have no room, but the
    // rectangles stay valid.
    const qreal room = std::max(0.0, badge.left() - space::k10 - left);
    const QFontMetricsF nicknameMetrics(optionNicknameFont());
    const QFontMetricsF detailMetrics(optionDetailFont());
    // The nickname and detail are centred as one block; without a detail the nickname is centred
    // alone.
    const qreal linesHeight = nicknameMetrics.height() + (m_detail.isEmpty() ? 0 : space::k2 + detailMetrics.height());
    qreal top = (height() - linesHeight) / 2.0;
    painter.setFont(optionNicknameFont());
    painter.setPen(m_theme(colours::kInk));
    painter.drawText(QRectF(left, top, room, nicknameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     nicknameMetrics.elidedText(m_printer.nickname, Qt::ElideRight, room));
    if (!m_detail.isEmpty()) {
        top += nicknameMetrics.height() + space::k2;
        painter.setFont(optionDetailFont());
        painter.setPen(m_theme(colours::kInkMuted));
        painter.drawText(QRectF(left, top, room, detailMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         detailMetrics.elidedText(m_detail, Qt::ElideRight, room));
    }
}

} // namespace oz
