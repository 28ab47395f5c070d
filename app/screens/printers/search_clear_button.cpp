#include "screens/printers/search_clear_button.h"

#include "core/theme/theme_tokens.h"

#include <QPainter>

namespace oz {

SearchClearButton::SearchClearButton(ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("clearSearch"));
    setText(QStringLiteral("×"));
    setToolTip(QStringLiteral("Clear search"));
    setFixedSize(kSide, kSide);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus); // the field keeps the keyboard; the glyph is for the pointer
}

QColor SearchClearButton::inkColour() const
{
    return m_theme(colours::kInkMuted);
}

void SearchClearButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont glyph = type::field();
    glyph.setPixelSize(18);
    painter.setFont(glyph);
    painter.setPen(inkColour());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace oz
