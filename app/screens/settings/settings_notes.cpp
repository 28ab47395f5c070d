/*
 * Builds the small marks and notes, which either ask the theme for their colours while painting or
 * hand it to a shared helper. NoteBox draws the box behind both the banner and the inline error,
 * which differ in drawing, colours and object name. Pill and IconAction paint themselves; the
 * remaining functions assemble ready widgets and give them no parent, so the caller has to place
 * or delete them. Click callbacks may be empty and are then skipped.
 */
#include "screens/settings/settings_notes.h"

#include "components/app_icon.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/tinted_tile.h"
#include "core/theme/theme_tokens.h"
#include "screens/settings/settings_icons.h"
#include "screens/settings/settings_labels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace oz::settings {
namespace {

constexpr int kIconActionSide = 28;
constexpr int kNoteIconSide = 16;

// A tinted box with an icon and a wrapped text, for the banner and the inline error.
class NoteBox final : public QWidget
{
public:
    NoteBox(const QString &objectName, const char *drawing, const QString &text, QRgb fill, QRgb ink, ScreenTheme theme)
        : m_fill(fill), m_ink(ink), m_theme(std::move(theme))
    {
        setObjectName(objectName);
        setAccessibleName(text);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(space::k12, space::k10, space::k12, space::k10);
        row->setSpacing(space::k10);
        // Top alignment keeps the icon beside the first line when the text wraps. It is 16 + 2 =
        // 18 on a side.
        row->addWidget(lineIcon(drawing, kNoteIconSide + 2, ink, m_theme), 0, Qt::AlignTop);
        row->addWidget(leftParagraph(objectName + QStringLiteral("Text"), text, type::bodySmall(), m_theme, ink), 1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(faded(m_theme(m_ink), 0.2), 1));
        painter.setBrush(m_theme(m_fill));
        // The half-pixel inset centres the 1-wide outline on whole pixels; on the bare rectangle
        // half of it would fall outside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k10, radius::k10);
    }

private:
    QRgb m_fill;
    QRgb m_ink;
    ScreenTheme m_theme;
};

} // namespace

Pill::Pill(QString text, QRgb colour, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_text(std::move(text)), m_colour(colour), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("pill"));
    setAccessibleName(m_text);
    // sizeHint measures with this font, so painting and size agree; the fixed policy then holds
    // the pill to that hint.
    setFont(type::badge());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize Pill::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(m_text) + 2 * space::k10, fontMetrics().height() + 2 * space::k4};
}

void Pill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = m_theme(m_colour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(colour, 0.1));
    // A radius of half the height turns the ends into semicircles.
    painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    painter.setPen(colour);
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}

QWidget *lineIcon(const char *drawing, int side, QRgb colour, const ScreenTheme &theme)
{
    // The tile is as large as its icon, so no margin is left around the drawing.
    auto *icon = new TintedTile({.fill = 0u, .icon = drawing, .iconColour = colour, .iconSide = side}, theme);
    icon->setFixedSize(side, side);
    return icon;
}

// The drawing's pointer is stored, not its text, so the string must outlive the button.
IconAction::IconAction(const char *drawing, const QString &tooltip, std::function<void()> action, ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent), m_drawing(drawing), m_theme(std::move(theme)), m_hover(this)
{
    setObjectName(QStringLiteral("iconAction"));
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kIconActionSide, kIconActionSide);
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
}

QSize IconAction::sizeHint() const
{
    return {kIconActionSide, kIconActionSide};
}

void IconAction::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A press from the keyboard lights the background too, while the ink below follows the pointer
    // alone.
    if (m_hover.isOn() || isDown()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kSurfaceMuted));
        painter.drawRoundedRect(QRectF(rect()), radius::k6, radius::k6);
    }
    const qreal side = kNoteIconSide;
    // Moves back half a side from the centre: in a 28-wide button a 16-wide drawing starts at 14 -
    // 8 = 6.
    paintLineDrawing(painter, m_drawing, QRectF(QRectF(rect()).center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
                     m_theme(m_hover.isOn() ? colours::kInk : colours::kInkMuted));
}

QWidget *lockNote(const QString &text, const ScreenTheme &theme)
{
    auto *note = new QWidget;
    note->setObjectName(QStringLiteral("lockNote"));
    note->setAccessibleName(text);
    auto *row = new QHBoxLayout(note);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(space::k4);
    row->addWidget(lineIcon(icons::kLock, 13, colours::kInkFaint, theme));
    row->addWidget(plainLabel(QStringLiteral("lockNoteText"), text, type::caption(), theme, colours::kInkFaint));
    return note;
}

QWidget *infoBanner(const QString &text, const ScreenTheme &theme)
{
    return new NoteBox(QStringLiteral("infoBanner"), icons::kInfo, text, colours::kPrimarySoft, colours::kPrimary, theme);
}

QWidget *inlineError(const QString &message, const ScreenTheme &theme)
{
    return new NoteBox(QStringLiteral("inlineError"), icons::kError, message, colours::kDangerSoft, colours::kDanger, theme);
}

QLabel *footNote(const QString &text, const ScreenTheme &theme)
{
    QLabel *note = plainParagraph(QStringLiteral("footNote"), text, type::caption(), theme, colours::kInkMuted);
    // Given more height than it needs, the note keeps its text at the top instead of centring it.
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note->setContentsMargins(space::k4, 0, space::k4, 0);
    return note;
}

QWidget *textLink(const QString &label, std::function<void()> action, const ScreenTheme &theme)
{
    auto *link = new RoleButton(QStringLiteral("textLink"), label, ButtonRole::text, theme);
    link->setCursor(Qt::PointingHandCursor);
    // The link is also the receiver, so the connection ends with it; the callback lives in the
    // connection.
    QObject::connect(link, &QAbstractButton::clicked, link, [action = std::move(action)] {
        if (action)
            action();
    });
    return link;
}

} // namespace oz::settings
