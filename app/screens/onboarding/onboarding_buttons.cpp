/*
 * Makes the push buttons of onboarding in three kinds: tall choices with an icon, plain actions
 * and text links. All three start from the shared button helper and then get their size, font and
 * colours. The colours are worked out inside callbacks given to keepToned or keepStyleSheet, so
 * that they can be computed again from the theme instead of being fixed when the button is made.
 * Choices and actions share one style sheet builder and differ in the alignment passed to it.
 */
#include "screens/onboarding/onboarding_buttons.h"

#include "components/keep_toned.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace oz {

namespace {

constexpr int kChoiceHeight = 58;
constexpr int kActionHeight = 48;
constexpr int kIconSide = 28;
constexpr int kIconGap = 12;

// Text on the accent stays white in both looks: the accent itself is what tone changes.
QColor onPrimary()
{
    return QColor::fromRgba(colours::kOnPrimary);
}

// Builds the sheet for either fill. The alignment is a piece of style text put inside the base
// rule, and may be empty.
QString sheet(const ScreenTheme &theme, ButtonFill fill, const QString &alignment)
{
    if (fill == ButtonFill::filled) {
        const QColor blue = theme(colours::kPrimary);
        // The numbers follow the order of the arguments, not their place in the text: %5 is the
        // alignment, though it stands before %3. lighter(108) gives a slightly brighter blue for
        // hovering and darker(112) a slightly deeper one for pressing.
        return QStringLiteral("QPushButton { color: %1; background: %2; border: none; border-radius: 12px; %5 }"
                              "QPushButton:hover { background: %3; } QPushButton:pressed { background: %4; }"
                              "QPushButton:disabled { background: %6; color: %7; }")
            .arg(cssColour(onPrimary()), cssColour(blue), cssColour(blue.lighter(108)),
                 cssColour(blue.darker(112)), alignment, cssColour(theme(colours::kBorder)),
                 cssColour(theme(colours::kInkFaint)));
    }
    // Here %4 serves both hovering and pressing. A disabled button keeps its surface and fades its
    // text and border.
    return QStringLiteral("QPushButton { color: %1; background: %2; border: 1px solid %3; border-radius: 12px; %5 }"
                          "QPushButton:hover { background: %4; } QPushButton:pressed { background: %4; }"
                          "QPushButton:disabled { color: %6; border-color: %7; }")
        .arg(cssColour(theme(colours::kInkSoft)), cssColour(theme(colours::kSurface)),
             cssColour(theme(colours::kBorderStrong)), cssColour(theme(colours::kSurfaceMuted)), alignment,
             cssColour(theme(colours::kInkFaint)), cssColour(theme(colours::kBorder)));
}

// The icon with room after it: a button puts its text right against its icon.
QIcon iconWithGap(AppIcon icon, const QColor &colour)
{
    QIcon result;
    // One pixmap for ordinary and one for double-density screens: (28 + 12) by 28 gives 40 by 28
    // and 80 by 56 pixels.
    for (const qreal ratio : {1.0, 2.0}) {
        QPixmap pixmap(QSize(kIconSide + kIconGap, kIconSide) * ratio);
        // Set before painting, so the same 28 by 28 rectangle fits both pixmaps and the gap stays
        // on the right.
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paintAppIcon(painter, icon, QRectF(0, 0, kIconSide, kIconSide), colour);
        // Painting has to end before the icon takes its copy of the pixmap.
        painter.end();
        result.addPixmap(pixmap);
    }
    return result;
}

// The common start of the three kinds. The text "R&D" is stored as "R&&D" and drawn as "R&D". The
// font set here is a default that the caller may replace.
QPushButton *button(const QString &objectName, const QString &text)
{
    // A single "&" would mark a shortcut letter: the text is shown as it stands.
    auto *result = new QPushButton(QString(text).replace(u'&', QStringLiteral("&&")));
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
    // Has to include the gap: at 28 by 28 the whole 40-wide pixmap would be scaled down, shrinking
    // the icon with it.
    result->setIconSize(QSize(kIconSide + kIconGap, kIconSide));
    result->setFont(AppFonts::ui(15, 600));
    keepToned(result, [result, icon, theme, fill] {
        QIcon toned = iconWithGap(icon, fill == ButtonFill::filled ? onPrimary() : theme(colours::kInkSoft));
        // Gives the disabled state its own faint icon; otherwise Qt would derive a greyed one from
        // the normal pixmap, which need not match the faint text.
        toned.addPixmap(iconWithGap(icon, theme(colours::kInkFaint)).pixmap(QSize(kIconSide + kIconGap, kIconSide)),
                        QIcon::Disabled);
        result->setIcon(toned);
        result->setStyleSheet(sheet(theme, fill, QStringLiteral("text-align: left; padding-left: 25px;")));
    });
    return result;
}

// Passes no alignment, so the text keeps the push button's usual centring.
QPushButton *actionButton(const QString &objectName, const QString &text, const ScreenTheme &theme, ButtonFill fill)
{
    QPushButton *result = button(objectName, text);
    result->setFixedHeight(kActionHeight);
    keepStyleSheet(result, [theme, fill] { return sheet(theme, fill, QString()); });
    return result;
}

// The colour is a token, not a final value: it goes through the theme on each run of the callback,
// and the hover shade is derived from the result.
QPushButton *linkButton(const QString &objectName, const QString &text, const ScreenTheme &theme, QRgb colour)
{
    QPushButton *result = button(objectName, text);
    result->setFlat(true);
    result->setFont(type::buttonSmall());
    keepStyleSheet(result, [theme, colour] {
        return QStringLiteral("QPushButton { color: %1; background: transparent; border: none; padding: 4px 2px; }"
                              "QPushButton:hover { color: %2; }")
                   .arg(cssColour(theme(colour)), cssColour(theme(colour).darker(115)));
    });
    return result;
}

} // namespace oz
