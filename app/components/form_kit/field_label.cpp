/*
 * Builds the caption once, in the constructor, as a row of labels; later changes to the parameters
 * have no effect on it.
 */
#include "components/form_kit/field_label.h"

#include "components/plain_label.h"
#include "core/theme/app_fonts.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"

#include <QLabel>
#include <QHBoxLayout>

namespace oz {

FieldLabel::FieldLabel(const FieldLabelParams &params, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("fieldLabel"));
    // Maximum makes the size hint the upper limit of the width, so a wide form does not stretch
    // the caption.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    const ScreenTheme fixed;
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // The gaps differ, 3 before the star and 6 before the chip, so they are spacer items added
    // together with their mark, and the row's own spacing stays zero.
    row->setSpacing(0);
    row->addWidget(plainLabel(QStringLiteral("labelText"), params.text, AppFonts::ui(12, 600), fixed, colours::kInkSlate));
    if (params.required) {
        row->addItem(new QSpacerItem(3, 0, QSizePolicy::Fixed));
        row->addWidget(plainLabel(QStringLiteral("requiredMark"), QStringLiteral("*"), AppFonts::ui(13, 700), fixed,
                                  colours::kDanger));
    }
    // Tested apart from `required`: with both flags set both marks appear, the star first.
    if (params.optional) {
        auto *chip = new QLabel(QStringLiteral("Optional"));
        chip->setObjectName(QStringLiteral("optionalChip"));
        QFont font = AppFonts::ui(9.5, 600);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.2);
        chip->setFont(font);
        chip->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 4px; padding: 1px 6px; }")
                                .arg(cssColour(QColor::fromRgba(colours::kInkMuted)),
                                     cssColour(QColor::fromRgba(colours::kSurfaceMuted))));
        row->addItem(new QSpacerItem(6, 0, QSizePolicy::Fixed));
        row->addWidget(chip);
    }
    row->addStretch();
}

} // namespace oz
