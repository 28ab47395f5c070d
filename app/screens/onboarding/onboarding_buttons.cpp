#include "screens/onboarding/onboarding_buttons.h"

#include "components/keep_toned.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"

#include <QPushButton>

namespace oz {

namespace {

constexpr int kChoiceHeight = 58;
constexpr int kActionHeight = 48;

QString sheet(const ScreenTheme &theme, ButtonFill fill, const QString &alignment)
{
    if (fill == ButtonFill::filled) {
        const QColor blue = theme(colours::kPrimary);
        return QStringLiteral("QPushButton { color: %1; background: %2; border: none; border-radius: 12px; %5 }"
                              "QPushButton:hover { background: %3; } QPushButton:pressed { background: %4; }"
                              "QPushButton:disabled { background: %6; color: %7; }")
            .arg(cssColour(theme(colours::kOnPrimary)), cssColour(blue), cssColour(blue.lighter(108)),
                 cssColour(blue.darker(112)), alignment, cssColour(theme(colours::kBorder)),
                 cssColour(theme(colours::kInkFaint)));
    }
    return QStringLiteral("QPushButton { color: %1; background: %2; border: 1px solid %3; border-radius: 12px; %5 }"
                          "QPushButton:hover { background: %4; } QPushButton:pressed { background: %4; }"
                          "QPushButton:disabled { color: %6; border-color: %7; }")
        .arg(cssColour(theme(colours::kInkSoft)), cssColour(theme(colours::kSurface)),
             cssColour(theme(colours::kBorderStrong)), cssColour(theme(colours::kSurfaceMuted)), alignment,
             cssColour(theme(colours::kInkFaint)), cssColour(theme(colours::kBorder)));
}

QPushButton *button(const QString &objectName, const QString &text)
{
    auto *result = new QPushButton(text);
    result->setObjectName(objectName);
    result->setCursor(Qt::PointingHandCursor);
    result->setFont(type::button());
    return result;
}

} // namespace

QPushButton *choiceButton(const QString &objectName, const QString &text, AppIcon icon, const ScreenTheme &theme,
                          ButtonFill fill)
{
    QPushButton *result = button(objectName, text);
    result->setFixedHeight(kChoiceHeight);
    result->setIconSize(QSize(28, 28));
    result->setFont(AppFonts::ui(15, 600));
    keepToned(result, [result, icon, theme, fill] {
        const QRgb ink = fill == ButtonFill::filled ? colours::kOnPrimary : colours::kInkSoft;
        QIcon toned = appIcon(icon, theme(ink), 28);
        toned.addPixmap(appIcon(icon, theme(colours::kInkFaint), 28).pixmap(28, 28), QIcon::Disabled);
        result->setIcon(toned);
        result->setStyleSheet(sheet(theme, fill, QStringLiteral("text-align: left; padding-left: 25px;")));
    });
    return result;
}

QPushButton *actionButton(const QString &objectName, const QString &text, const ScreenTheme &theme, ButtonFill fill)
{
    QPushButton *result = button(objectName, text);
    result->setFixedHeight(kActionHeight);
    keepToned(result, [result, theme, fill] { result->setStyleSheet(sheet(theme, fill, QString())); });
    return result;
}

QPushButton *linkButton(const QString &objectName, const QString &text, const ScreenTheme &theme, QRgb colour)
{
    QPushButton *result = button(objectName, text);
    result->setFlat(true);
    result->setFont(AppFonts::ui(13, 600));
    keepToned(result, [result, theme, colour] {
        result->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: none; padding: 4px 2px; }"
                                             "QPushButton:hover { color: %2; }")
                                  .arg(cssColour(theme(colour)), cssColour(theme(colour).darker(115))));
    });
    return result;
}

} // namespace oz
