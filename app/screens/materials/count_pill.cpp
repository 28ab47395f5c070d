/*
 * Builds an empty label and colours it through a style sheet made inside keepToned()'s callback,
 * so each run of the callback asks the theme for its colours again.
 */
#include "screens/materials/count_pill.h"

#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "core/theme/theme_tokens.h"

#include <QLabel>

namespace oz {

QLabel *countPill(const QString &objectName, const ScreenTheme &theme)
{
    QLabel *pill = plainLabel(objectName, QString(), type::badge(), theme, colours::kInkMuted);
    keepToned(pill, [pill, theme] {
        pill->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 9px; padding: 1px 8px;")
                                .arg(theme(colours::kInkMuted).name(QColor::HexArgb), theme(colours::kSurfaceMuted).name(QColor::HexArgb)));
    });
    // Twice the 9 px corner radius, which makes the ends half circles; change the two together.
    pill->setFixedHeight(18);
    return pill;
}

} // namespace oz
