/*
 * Paints a labelled value by hand and acts as a button only when there is something to copy.
 * Whether the row copies is worked out from its data each time, and that one answer governs the
 * cursor, the focus, the hover ground, the copy icon and the click. Painting narrows a left and a
 * right edge around the icons first, then fits the two lines of text between them.
 */
#include "components/phone_kit/mobile_info_row_view.h"

#include "components/haptics.h"
#include "components/phone_kit/mobile_tokens.h"
#include "components/phone_kit/phone_icons.h"
#include "components/toast/app_toast.h"
#include "core/theme/app_fonts.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

namespace oz {
namespace {

constexpr int kInfoIconSide = 22;
constexpr int kCopySide = 18;

} // namespace

MobileInfoRowView::MobileInfoRowView(MobileInfoRow row, bool lastInGroup, ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent), m_row(std::move(row)), m_last(lastInGroup), m_theme(std::move(theme)), m_look(phoneLook()), m_hover(this)
{
    setObjectName(QStringLiteral("mobileInfoRow"));
    setProperty("rowLabel", m_row.label);
    // Gives screen readers the painted text in one string, for example "Phone: Not provided" for a
    // row labelled "Phone" without a value.
    setAccessibleName(m_row.label + QStringLiteral(": ") + shownValue());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A row that does not copy stays out of the tab order, since pressing it would do nothing.
    setFocusPolicy(copies() ? Qt::TabFocus : Qt::NoFocus);
    if (copies()) {
        setCursor(Qt::PointingHandCursor);
        setToolTip(QStringLiteral("Copy"));
    }
    // The button still emits clicked for a row with nothing to copy, so the check here is what
    // keeps such a row inert.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (copies())
            copy();
    });
}

QSize MobileInfoRowView::sizeHint() const
{
    return {200, m_look == PhoneLook::apple ? kAppleHeight : kMaterialHeight};
}

QColor MobileInfoRowView::valueColour() const
{
    return m_theme(m_row.hasValue() ? MobileTokens::ink : MobileTokens::missing);
}

void MobileInfoRowView::copy()
{
    // Requires a value, as the optional is dereferenced unchecked; the clicked handler tests
    // copies() before it calls this.
    const QString value = *m_row.value;
    Haptics::selectionClick();
    QGuiApplication::clipboard()->setText(value);
    AppToast::success(QStringLiteral("Copied"), {value});
}

void MobileInfoRowView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool apple = m_look == PhoneLook::apple;
    // Drawn first, so that the icons, the separator and the text lie over the highlight.
    if (copies() && (isDown() || m_hover.isOn()))
        painter.fillRect(rect(), m_theme(apple ? MobileTokens::groupedBg : colours::kSurfaceMuted));
    const qreal mid = height() / 2.0;
    const QColor iconInk =
        m_row.iconColor ? m_theme.tone(*m_row.iconColor) : m_theme(apple ? MobileTokens::systemGrey : MobileTokens::slate);
    paintAppIcon(painter, m_row.icon, QRectF(space::k16, mid - kInfoIconSide / 2.0, kInfoIconSide, kInfoIconSide), iconInk);
    const qreal left = space::k16 + kInfoIconSide + space::k16;
    qreal right = width() - space::k16;
    if (copies()) {
        paintLineDrawing(painter, phoneIcons::kCopy, QRectF(right - kCopySide, mid - kCopySide / 2.0, kCopySide, kCopySide),
                         m_theme(MobileTokens::accent));
        // Moves the text's right edge clear of the copy icon; rows without the icon keep the full
        // width.
        right -= kCopySide + space::k12;
    }
    // The separator starts at the text, not under the icon, and runs to the row's right edge.
    if (apple && !m_last)
        painter.fillRect(QRectF(left, height() - 0.5, width() - left, 0.5), m_theme(colours::phone::kSeparator));
    const QFont labelFont = AppFonts::ui(13, 400);
    const QFont valueFont = apple ? AppFonts::ui(17, 400) : AppFonts::ui(16, 500);
    const int width = int(right - left);
    const auto line = [&](const QString &text, const QFont &font, const QColor &ink, qreal top, qreal lineHeight) {
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(QRectF(left, top, width, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(font).elidedText(text, Qt::ElideRight, width));
    };
    const qreal labelHeight = QFontMetrics(labelFont).height();
    const qreal valueHeight = QFontMetrics(valueFont).height();
    // Centres both lines and the gap of 2 as one block. In a row 60 high with lines of 16 and 20
    // the block is 38, so it starts at 30 - 19 = 11 and the second line starts at 11 + 16 + 2 =
    // 29.
    const qreal top = mid - (labelHeight + valueHeight + 2) / 2.0;
    if (apple) {
        line(m_row.label, labelFont, m_theme(MobileTokens::slate), top, labelHeight);
        line(shownValue(), valueFont, valueColour(), top + labelHeight + 2, valueHeight);
    } else {
        line(shownValue(), valueFont, valueColour(), top, valueHeight);
        line(m_row.label, labelFont, m_theme(MobileTokens::slate), top + valueHeight + 2, labelHeight);
    }
}

} // namespace oz
