/*
 * Sets up a styled line edit and paints an optional suffix over its right end. The suffix is never
 * part of the text: the constructor reserves padding for it, and paintEvent draws it there after
 * the base class has drawn the field. Both use suffixFont, so the room measured matches the text
 * painted.
 */
#include "screens/tasks/create_task/spec_input.h"

#include "components/keep_toned.h"
#include "core/theme/app_fonts.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>

namespace oz {
namespace {

QFont suffixFont()
{
    return AppFonts::ui(12, 500);
}

} // namespace

SpecInput::SpecInput(SpecInputParams params, ScreenTheme theme, QWidget *parent)
    : QLineEdit(parent)
    , m_params(std::move(params))
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("specInput"));
    setPlaceholderText(m_params.hint);
    setFont(type::field());
    setFixedHeight(kHeight);
    // The style sheet draws the focus frame, so the native macOS focus ring is turned off.
    setAttribute(Qt::WA_MacShowFocusRect, false);
    // This only suggests a keyboard to input methods; what may be typed is limited by the filter,
    // when there is one.
    if (m_params.numeric)
        setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    if (m_params.filter)
        setValidator(new EditFilter(*m_params.filter, this));
    const int suffixRoom = m_params.suffix.isEmpty() ? 0 : QFontMetrics(suffixFont()).horizontalAdvance(m_params.suffix) + space::k8;
    // The text starts 11 pixels in either way: 1 + 10 without focus, 2 + 9 with it. Each chained
    // arg fills the lowest marker left, so the calls must follow the numbering from %5 to %7.
    keepStyleSheet(this, [this, suffixRoom] {
        // The focused frame is a pixel wider; the padding gives it back, so the text stays.
        return QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 8px;"
                              " padding: 0px %5px 0px 10px; selection-background-color: %6; }"
                              " QLineEdit:focus { border: 2px solid %4; padding: 0px %7px 0px 9px; }")
            .arg(cssColour(m_theme(colours::kSurface)), cssColour(m_theme(colours::kInk)), cssColour(m_theme(colours::kBorder)),
                 cssColour(m_theme(colours::kPrimary)))
            .arg(10 + suffixRoom)
            .arg(cssColour(m_theme(colours::kPrimaryTint)))
            .arg(9 + suffixRoom);
    });
    keepToned(this, [this] {
        QPalette hints = palette();
        hints.setColor(QPalette::PlaceholderText, m_theme(colours::kInkFaint));
        setPalette(hints);
    });
}

void SpecInput::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (m_params.suffix.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(suffixFont());
    painter.setPen(m_theme(colours::kInkFaint));
    // Ends 10 pixels before the right edge, within the padding reserved for it, so long text does
    // not run under the suffix.
    painter.drawText(QRectF(rect()).adjusted(0, 0, -10, 0), Qt::AlignRight | Qt::AlignVCenter, m_params.suffix);
}

} // namespace oz
