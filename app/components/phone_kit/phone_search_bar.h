#pragma once
// The search field of the phone-style list pages: a white rounded bar 44 points high with a
// magnifier drawing before a frameless input, set 16 points in from the page's sides.
//
//   const PhoneSearchBar bar = phoneSearchBar(QStringLiteral("fleetSearch"), hint, icons::kSearch, theme);
//   column->addWidget(bar.band);
//   connect(bar.field, &QLineEdit::textChanged, ...);
#include "components/screen_theme.h"

class QLineEdit;
class QWidget;

namespace oz {

struct PhoneSearchBar {
    QWidget *band;
    QLineEdit *field;
};

// `magnifier` is a line drawing in a 24-point box.
[[nodiscard]] PhoneSearchBar phoneSearchBar(const QString &objectName, const QString &placeholder, const char *magnifier,
                                            const ScreenTheme &theme);

} // namespace oz
