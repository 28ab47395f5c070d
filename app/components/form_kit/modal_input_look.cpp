/*
 * Sets the font once and leaves the colours to a callback given to keepToned(), which resolves
 * them from the theme each time it runs.
 */
#include "components/form_kit/modal_input_look.h"

#include "components/keep_toned.h"
#include "core/theme/app_fonts.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"

#include <QWidget>

namespace oz {

void applyModalInputLook(QWidget *input, const char *typeName, const ScreenTheme &theme, const QString &moreRules)
{
    input->setFont(AppFonts::ui(13, 400));
    input->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The type name and the rules are captured as copies, since the callback can run after the
    // caller's arguments are gone.
    keepToned(input, [input, type = QString::fromLatin1(typeName), theme, moreRules] {
        // The focused border is a pixel wider; the padding gives that pixel back, so the text
        // stays where it was.
        input->setStyleSheet(QStringLiteral("%1 { background: %2; color: %3; border: 1px solid %4; border-radius: 8px;"
                                            " padding: 9px 12px; selection-background-color: %6; }"
                                            " %1:focus { border: 2px solid %5; padding: 8px 11px; }")
                                 .arg(type, cssColour(theme(colours::kPage)), cssColour(theme(colours::kInk)),
                                      cssColour(theme(colours::kBorder)), cssColour(theme(colours::kPrimary)),
                                      cssColour(theme(colours::kPrimarySoft)))
                             + moreRules);
        // The sheet names no colour for the hint or for selected text, so the palette carries
        // them.
        QPalette hints = input->palette();
        hints.setColor(QPalette::PlaceholderText, theme(colours::kInkFaint));
        hints.setColor(QPalette::HighlightedText, theme(colours::kInk));
        input->setPalette(hints);
    });
}

} // namespace oz
