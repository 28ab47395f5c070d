/*
 * A line edit without a frame that draws its own underline. The constructor sets what stays the
 * same and hands the toned parts (icon, style sheet, hint colour) to keepToned(), which applies
 * them at once and again on a change of look. The underline is worked out on each paint from the
 * focus and enabled state.
 */
#include "components/login_field.h"

#include "components/keep_toned.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"

#include <QAction>
#include <QPainter>
#include <QPainterPath>

namespace oz {

LoginField::LoginField(const QString &objectName, const QString &hint, AppIcon icon, const ScreenTheme &theme,
                       QWidget *parent)
    : QLineEdit(parent)
    , m_theme(theme)
{
    setObjectName(objectName);
    setPlaceholderText(hint);
    setFont(type::body());
    setFrame(false);
    setTextMargins(4, 14, 0, 14);
    // On macOS the native focus ring would otherwise be drawn as well as the underline.
    setAttribute(Qt::WA_MacShowFocusRect, false);
    QAction *leading = addAction(QIcon(), QLineEdit::LeadingPosition);
    // The action is made once outside and only its icon is replaced here; adding it inside would
    // give the field another icon on each change of look.
    keepToned(this, [this, leading, icon] {
        leading->setIcon(appIcon(icon, m_theme(colours::kInkFaint), 19));
        setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; color: %1;"
                                     " selection-background-color: %2; }")
                          .arg(cssColour(m_theme(colours::kInk)), cssColour(m_theme(colours::kPrimaryTint))));
        // After the style sheet, which puts back the palette the field had before it.
        QPalette hints = palette();
        hints.setColor(QPalette::PlaceholderText, m_theme(colours::kInkFaint));
        setPalette(hints);
    });
}

void LoginField::paintEvent(QPaintEvent *event)
{
    // The base class paints first, so the underline lies on top of the text area.
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool focused = hasFocus() && isEnabled();
    const qreal thickness = focused ? 1.5 : 1.0;
    const QColor colour = !isEnabled() ? QColor::fromRgba(colours::kSurfaceMuted)
                          : focused    ? m_theme(colours::kPrimary)
                                       : QColor::fromRgba(colours::kBorder);
    // The underline's top corners are rounded at 4, so its ends taper softly.
    QPainterPath underline;
    // The shape reaches 4 below the field and the clip cuts it at the bottom edge, so the lower
    // rounded corners never show.
    underline.addRoundedRect(QRectF(0, height() - thickness, width(), thickness + 4), 4, 4);
    painter.setClipRect(QRectF(0, height() - thickness, width(), thickness));
    painter.fillPath(underline, colour);
}

} // namespace oz
