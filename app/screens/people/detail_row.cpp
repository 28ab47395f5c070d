/*
 * Paints a row's icon, caption and value by hand, with the copy button as its one child widget.
 * The constructor settles from the parameters whether that button exists; resizeEvent then places
 * it, and paintEvent ends the text short of it. shownValue feeds both the painted text and the
 * accessible description, so the two read alike.
 */
#include "screens/people/detail_row.h"

#include "components/phone_kit/phone_icons.h"
#include "components/toast/app_toast.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/people/icon_btn.h"
#include "screens/people/people_tokens.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

namespace oz::people {
namespace {

constexpr int kDetailRowIcon = 15;
constexpr int kDetailRowPadding = 12;
constexpr int kDetailRowIconGap = 10;

QFont detailCaptionFont()
{
    return AppFonts::ui(11, 500);
}

QFont detailValueFont()
{
    return AppFonts::ui(13, 600);
}

} // namespace

DetailRow::DetailRow(DetailRowParams params, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_params(std::move(params)), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("detailRow"));
    setAccessibleName(m_params.caption);
    setAccessibleDescription(shownValue());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A button is made only when there is a value to copy; everywhere else a null m_copy means the
    // row has none.
    if (m_params.copyable && m_params.value)
        m_copy = iconBtn(QStringLiteral("copyValue"), phoneIcons::kCopy, QStringLiteral("Copy"), [this] { copy(); },
                         m_theme, this);
}

// The Fixed vertical policy makes this height binding in a layout, while the width of 240 is just
// a preference.
QSize DetailRow::sizeHint() const
{
    return {240, kHeight};
}

void DetailRow::copy() const
{
    // Keeps the dereferences below valid whatever calls this.
    if (!m_params.value)
        return;
    QGuiApplication::clipboard()->setText(*m_params.value);
    AppToast::success(QStringLiteral("Copied: ") + *m_params.value);
}

QString DetailRow::shownValue() const
{
    return m_params.value.value_or(QStringLiteral("Not provided"));
}

void DetailRow::resizeEvent(QResizeEvent *)
{
    if (m_copy)
        m_copy->move(width() - space::k6 - m_copy->width(), (height() - m_copy->height()) / 2);
}

void DetailRow::paintEvent(QPaintEvent *)
{
    const T t(m_theme);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF icon(kDetailRowPadding, (height() - kDetailRowIcon) / 2.0, kDetailRowIcon, kDetailRowIcon);
    paintAppIcon(painter, m_params.icon, icon, m_params.iconColour ? t.toned(*m_params.iconColour) : t.slate400());

    // The icon ends at 12 + 15 = 27, so the text starts at 37. Its room runs to the copy button
    // or, without one, to the right padding: in a row 240 wide that is 228 - 37 = 191.
    const int left = int(icon.right()) + kDetailRowIconGap;
    const int right = m_copy ? m_copy->x() - space::k4 : width() - kDetailRowPadding;
    const QFontMetrics caption(detailCaptionFont());
    const QFontMetrics value(detailValueFont());
    // Caption, gap and value are centred as one block, not each in its own half.
    const int top = (height() - caption.height() - space::k2 - value.height()) / 2;
    painter.setFont(detailCaptionFont());
    painter.setPen(t.slate400());
    painter.drawText(QRect(left, top, right - left, caption.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     caption.elidedText(m_params.caption, Qt::ElideRight, right - left));
    QFont valueFont = detailValueFont();
    // The placeholder is drawn in a lighter weight, so the elision below measures with valueFont;
    // the semi-bold metrics serve for the line height alone.
    if (!m_params.value)
        valueFont.setWeight(QFont::Normal);
    painter.setFont(valueFont);
    painter.setPen(m_params.value ? t.ink3() : t.slate400());
    painter.drawText(QRect(left, top + caption.height() + space::k2, right - left, value.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(valueFont).elidedText(shownValue(), Qt::ElideRight, right - left));
}

} // namespace oz::people
