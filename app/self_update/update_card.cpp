/*
 * Paints the rounded card of the update dialogs and builds the themed pieces that go on it:
 * labels, release note texts, a scroll area and buttons, plus a fade-in. UpdateCard draws shadow
 * and surface inside a translucent widget that is larger than the card by kShadowMargin on each
 * side. The builder functions set no parent themselves, leaving the caller to place what they
 * return. Labels and the scroll area pick their colours in callbacks given to keepStyleSheet and
 * keepToned.
 */
#include "self_update/update_card.h"

#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/soft_shadow.h"
#include "core/theme/app_fonts.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz {

using namespace colours::update;

UpdateCard::UpdateCard(ScreenTheme theme, QWidget *parent) : QWidget(parent), m_theme(std::move(theme))
{
    // Lets what lies behind show through in the shadow margin and around the rounded corners.
    setAttribute(Qt::WA_TranslucentBackground);
}

// Takes the same kShadowMargin that paintEvent leaves around the card; the two have to agree.
QMargins UpdateCard::dialogInsets()
{
    return insetsForShadowedCard(QMargins(56, 56, 56, 56), kShadowMargin);
}

void UpdateCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(kShadowMargin, kShadowMargin, -kShadowMargin, -kShadowMargin);
    // The shadow goes first so that the card covers the part of it beneath.
    paintSoftShadow(painter, card, kRadius, {m_theme.pick(colours::elevation::kShadowSheet), QPointF(0, 18), 40, -6});
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme.pick(kSurfaceLight, kSurfaceDark));
    painter.drawRoundedRect(card, kRadius, kRadius);
}

QLabel *updateLabel(const QString &objectName, const QString &text, const QFont &font, const ScreenTheme &theme,
                    QRgb light, QRgb dark, Qt::Alignment alignment)
{
    auto *label = new QLabel(text);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(font);
    label->setAlignment(alignment);
    // The colour is picked inside the callback, so each run asks the theme again for light or
    // dark.
    keepStyleSheet(label, [theme, light, dark] { return plainTextStyle(theme.pick(light, dark)); });
    return label;
}

// The caller chooses the title's dark ink, while the light one is fixed. An empty title gets no
// label, so no blank row stands above the subtitle.
QLayout *releaseNoteTexts(const ReleaseNote &note, const ScreenTheme &theme, QRgb titleDark)
{
    auto *texts = new QVBoxLayout;
    texts->setSpacing(3);
    if (!note.title.isEmpty())
        texts->addWidget(updateLabel(QStringLiteral("noteTitle"), note.title, AppFonts::ui(15, 500), theme, kInkLight, titleDark));
    QLabel *subtitle = updateLabel(QStringLiteral("noteSubtitle"), QString(), type::bodySmall(), theme, kSecondaryLight, kSecondaryDark);
    // Rich text is needed for the line height, which QLabel has no setting for in plain text. The
    // note must then be escaped, or a "<" in it would be read as markup instead of shown.
    subtitle->setTextFormat(Qt::RichText);
    subtitle->setText(QStringLiteral("<p style=\"line-height:140%\">%1</p>").arg(note.subtitle.toHtmlEscaped()));
    // text() now returns the markup, so this property keeps the note as it was given.
    subtitle->setProperty("plainText", note.subtitle);
    texts->addWidget(subtitle);
    return texts;
}

QScrollArea *updateScrollArea(const QString &objectName, QWidget *content, const ScreenTheme &theme)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(objectName);
    scroll->setWidget(content);
    // The content follows the viewport's width, so word-wrapped labels wrap to it and need no
    // horizontal bar.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Replaces any name the content had: "notes" gives "notesContent". The "#" selector below
    // relies on it to give the background to the content alone, not to its children.
    content->setObjectName(objectName + QStringLiteral("Content"));
    // A QWidget subclass may paint a style sheet background only with this attribute set.
    content->setAttribute(Qt::WA_StyledBackground);
    keepToned(scroll, [scroll, content, theme] {
        const QString surface = cssColour(theme.pick(kSurfaceLight, kSurfaceDark));
        scroll->setStyleSheet(QStringLiteral("QScrollArea { background: %1; border: none; }"
                                             "QScrollBar:vertical { width: 6px; background: transparent; margin: 0; }"
                                             "QScrollBar::handle:vertical { background: %2; border-radius: 3px; min-height: 24px; }"
                                             "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                                             "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }")
                                  .arg(surface, cssColour(theme.pick(kBufferedLight, kBufferedDark))));
        scroll->viewport()->setStyleSheet(QStringLiteral("background: %1;").arg(surface));
        content->setStyleSheet(QStringLiteral("#%1 { background: %2; }").arg(content->objectName(), surface));
    });
    return scroll;
}

void fadeIn(QWidget *widget, std::chrono::milliseconds duration)
{
    // The widget owns its effect and deletes the one set before, so a second call also drops the
    // first fade's animation, which is a child of that effect.
    auto *effect = new QGraphicsOpacityEffect(widget);
    effect->setOpacity(0.0);
    widget->setGraphicsEffect(effect);
    auto *fade = new QPropertyAnimation(effect, "opacity", effect);
    fade->setDuration(int(duration.count()));
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    // The settled widget paints without the effect.
    QObject::connect(fade, &QPropertyAnimation::finished, widget, [widget, effect] {
        if (widget->graphicsEffect() == effect)
            widget->setGraphicsEffect(nullptr);
    });
    fade->start();
}

namespace {
// The sheets' actions stand lower than a page's large buttons.
constexpr int kButtonHeight = 42;
} // namespace

// Fill and ink are the same pair in light and dark, unlike those of secondaryButton.
RoleButton *primaryButton(const QString &objectName, const QString &text, const ScreenTheme &theme)
{
    auto *button = new RoleButton(objectName, text, ButtonRole::primary, theme);
    button->setButtonSize(ButtonSize::large);
    button->setFixedHeight(kButtonHeight);
    button->setColours(ButtonColours{.fill = {kPrimary, kPrimary}, .ink = {colours::kOnPrimary, colours::kOnPrimary}});
    return button;
}

RoleButton *secondaryButton(const QString &objectName, const QString &text, const ScreenTheme &theme)
{
    auto *button = new RoleButton(objectName, text, ButtonRole::secondary, theme);
    button->setButtonSize(ButtonSize::large);
    button->setFixedHeight(kButtonHeight);
    button->setColours(ButtonColours{.fill = {kSecondaryButtonLight, kSecondaryButtonDark}, .ink = {kInkLight, kInkDark}});
    return button;
}

} // namespace oz
