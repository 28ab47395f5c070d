/*
 * Builds the bar from the inside out and returns the outer band with its input. The magnifier and
 * the input share a row on the rounded tile, and a second layout insets that tile in the band. The
 * band has no parent yet, so the caller must place it; the widgets inside then belong to it
 * through the layouts.
 */
#include "components/phone_kit/phone_search_bar.h"

#include "components/keep_toned.h"
#include "components/tinted_tile.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace oz {

PhoneSearchBar phoneSearchBar(const QString &objectName, const QString &placeholder, const char *magnifier, const ScreenTheme &theme)
{
    auto *bar = new TintedTile({.fill = colours::kSurface, .radius = radius::k12}, theme);
    bar->setFixedHeight(44);
    auto *field = new QLineEdit;
    field->setObjectName(objectName);
    field->setPlaceholderText(placeholder);
    field->setFrame(false);
    field->setClearButtonEnabled(true);
    field->setFont(type::field());
    // The theme is copied into the function, which can run again after the caller's reference is
    // gone.
    keepStyleSheet(field, [theme] {
        return QStringLiteral("QLineEdit { background: transparent; border: none; color: %1; }").arg(cssColour(theme(colours::kInk)));
    });
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(space::k12, 0, space::k8, 0);
    row->setSpacing(space::k8);
    auto *glass = new TintedTile({.fill = 0, .icon = magnifier, .iconColour = colours::kInkFaint, .iconSide = 18}, theme);
    glass->setFixedSize(18, 18);
    row->addWidget(glass);
    row->addWidget(field, 1);
    auto *band = new QWidget;
    auto *outer = new QHBoxLayout(band);
    outer->setContentsMargins(space::k16, 0, space::k16, 0);
    outer->addWidget(bar);
    return {band, field};
}

} // namespace oz
