#include "self_update/update_card.h"

#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/soft_shadow.h"
#include "core/theme/app_fonts.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>

namespace oz {

using namespace update_palette;

UpdateCard::UpdateCard(ScreenTheme theme, QWidget *parent) : QWidget(parent), m_theme(std::move(theme))
{
    setAttribute(Qt::WA_TranslucentBackground);
}

QMargins UpdateCard::dialogInsets()
{
    return insetsForShadowedCard(QMargins(56, 56, 56, 56), kShadowMargin);
}

void UpdateCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(kShadowMargin, kShadowMargin, -kShadowMargin, -kShadowMargin);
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
    keepStyleSheet(label, [theme, light, dark] { return plainTextStyle(theme.pick(light, dark)); });
    return label;
}

QScrollArea *updateScrollArea(const QString &objectName, QWidget *content, const ScreenTheme &theme)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(objectName);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    content->setObjectName(objectName + QStringLiteral("Content"));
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

QPushButton *button(const QString &objectName, const QString &text, const ScreenTheme &theme, bool primary)
{
    auto *pushButton = new QPushButton(text);
    pushButton->setObjectName(objectName);
    pushButton->setFont(type::button());
    pushButton->setCursor(Qt::PointingHandCursor);
    pushButton->setFixedHeight(42);
    keepStyleSheet(pushButton, [theme, primary] {
        const QColor background = primary ? QColor::fromRgba(kPrimary) : theme.pick(kSecondaryButtonLight, kSecondaryButtonDark);
        const QColor ink = primary ? QColor::fromRgba(kWhite) : theme.pick(kInkLight, kInkDark);
        return QStringLiteral("QPushButton { color: %1; background: %2; border: none; border-radius: 10px; padding: 0 16px; }"
                              "QPushButton:hover { background: %3; }")
                   .arg(cssColour(ink), cssColour(background), cssColour(background.darker(108)));
    });
    return pushButton;
}

} // namespace

QPushButton *primaryButton(const QString &objectName, const QString &text, const ScreenTheme &theme)
{
    return button(objectName, text, theme, true);
}

QPushButton *secondaryButton(const QString &objectName, const QString &text, const ScreenTheme &theme)
{
    return button(objectName, text, theme, false);
}

} // namespace oz
