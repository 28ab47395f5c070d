/*
 * Paints a clickable strip in one of three states: a pulsing placeholder, an invitation when there
 * are no messages, or the newest message with its author and age. render stores the facts and
 * starts or stops the pulse; content derives the state from them, and paintEvent picks the
 * matching painter. Label, age and wrapped lines are worked out from the stored facts at each
 * call, so a resize or a new render needs no cache cleared. Hovering changes only colours and the
 * pill behind "Open".
 */
#include "screens/task_panel/discussion/discussion_preview_strip.h"

#include "components/form_kit/avatar_widget.h"
#include "core/theme/app_fonts.h"
#include "core/theme/record_colors.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/discussion/discussion_rules.h"
#include "screens/task_panel/panel_icons.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QVariantAnimation>

#include <cmath>

namespace oz {
namespace {

constexpr int kStripPadding = 12;
constexpr int kStripAvatar = 30;
// Width of the "Open" pill, which textColumn and paintEmpty also keep free so that text does not
// run under it.
constexpr int kStripOpenWidth = 64;
// Stands in for the avatar colour when the message carries none.
constexpr QRgb kStripAvatarSlate = 0xFF334155;
constexpr QRgb kStripPulseLight = 0xFFF1F5F9;
constexpr QRgb kStripPulseDark = 0xFFE2E8F0;

QFont stripAuthorFont()
{
    return AppFonts::ui(13, 600);
}

QFont stripSmallFont()
{
    return AppFonts::ui(11.5, 500);
}

// Used both to wrap the message and to draw it: two different fonts would make the lines miss the
// column's width.
QFont stripTextFont()
{
    return AppFonts::ui(12.5, 400);
}

// The text in at most two lines of `width`, the second cut with an ellipsis when more follows.
QStringList stripPreviewLines(const QString &text, const QFont &font, qreal width)
{
    QString laid = text;
    // QTextLayout breaks a line at a line separator, not at a newline. The swap is one character
    // for one, so positions in the text stay the same.
    laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laid, font);
    layout.beginLayout();
    QStringList lines;
    for (int index = 0; index < 2; ++index) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        QString shown = laid.mid(line.textStart(), line.textLength());
        // The separator may be counted in the line's text, and is not meant to be painted.
        shown.remove(QChar::LineSeparator);
        lines << shown;
    }
    // Asking for a third line is the test for leftover text, and has to happen before the layout
    // is ended. In a wide strip "one\ntwo\nthree" gives "one" and "two", then a valid third line,
    // so the result is "one" and "two…".
    const bool more = layout.createLine().isValid();
    layout.endLayout();
    if (more && !lines.isEmpty()) {
        const QFontMetricsF metrics(font);
        const QString ellipsis = QStringLiteral("…");
        QString &last = lines.last();
        // Drops characters from the end until the line and its ellipsis fit together; a line that
        // already has room loses none.
        while (!last.isEmpty() && metrics.horizontalAdvance(last + ellipsis) > width)
            last.chop(1);
        // Trimmed so that a cut after a word leaves no gap before the ellipsis.
        last = last.trimmed() + ellipsis;
    }
    return lines;
}

} // namespace

DiscussionPreviewStrip::DiscussionPreviewStrip(std::function<void()> open, ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent), m_theme(std::move(theme)), m_pulse(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("discussionPreviewStrip"));
    setAccessibleName(QStringLiteral("Open discussion"));
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the strip, while a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setMinimumHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pulse->setStartValue(0.0);
    m_pulse->setEndValue(1.0);
    m_pulse->setDuration(kPulseMs);
    m_pulse->setEasingCurve(QEasingCurve::InOutQuad);
    // Loops without end, so only render's stop call ends the repainting.
    m_pulse->setLoopCount(-1);
    connect(m_pulse, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_shimmer = value.toReal();
        update();
    });
    connect(this, &QAbstractButton::clicked, this, [open = std::move(open)] {
        if (open)
            open();
    });
}

void DiscussionPreviewStrip::render(Facts facts)
{
    m_facts = std::move(facts);
    // The placeholder pulses only while it shows.
    if (content() == Content::loading) {
        // A further render during loading leaves the running pulse alone.
        if (m_pulse->state() != QAbstractAnimation::Running)
            m_pulse->start();
    } else {
        m_pulse->stop();
    }
    update();
}

DiscussionPreviewStrip::Content DiscussionPreviewStrip::content() const
{
    // Loading wins over a message already at hand, so the placeholder shows during a reload too.
    if (m_facts.loading)
        return Content::loading;
    return m_facts.newest ? Content::message : Content::empty;
}

QString DiscussionPreviewStrip::authorLabel() const
{
    return m_facts.newest ? messageAuthorLabel(*m_facts.newest, m_facts.signedInUserId) : QString();
}

QString DiscussionPreviewStrip::ageText() const
{
    // Measured against the time given with the facts: the age moves on only when render brings a
    // later one.
    return m_facts.newest ? discussionAge(m_facts.newest->date, m_facts.now) : QString();
}

QStringList DiscussionPreviewStrip::shownLines() const
{
    return m_facts.newest ? stripPreviewLines(m_facts.newest->message, stripTextFont(), textColumn().width()) : QStringList();
}

QRectF DiscussionPreviewStrip::textColumn() const
{
    // Taking space::k10 as 10, a strip 400 wide has its column at 12 + 30 + 10 = 52, with a width
    // of 400 - 52 - 10 - 64 - 12 = 262. Below a strip width of 178 the column stays at 40.
    const qreal left = kStripPadding + kStripAvatar + space::k10;
    return {left, 0, std::max<qreal>(40, width() - left - space::k10 - kStripOpenWidth - kStripPadding), qreal(height())};
}

void DiscussionPreviewStrip::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    m_hovered = true;
    update();
}

void DiscussionPreviewStrip::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    m_hovered = false;
    update();
}

void DiscussionPreviewStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_hovered ? m_theme(colours::kBorderStrong) : m_theme(colours::kBorder), 1));
    painter.setBrush(m_hovered ? m_theme(colours::kPage) : m_theme(colours::kSurface));
    // A one-pixel pen is centred on its path; the half-pixel inset puts the border on whole pixels
    // inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k12, radius::k12);
    switch (content()) {
    case Content::loading:
        paintLoading(painter);
        // Returns instead of breaking, so the placeholder has no "Open" pill and its blocks may
        // use that room.
        return;
    case Content::empty:
        paintEmpty(painter);
        break;
    case Content::message:
        // content gives this state only when newest is set, so there is a message to dereference.
        paintMessage(painter, *m_facts.newest);
        break;
    }
    paintOpenChevron(painter);
}

void DiscussionPreviewStrip::paintMessage(QPainter &painter, const Message &message)
{
    const qreal centre = height() / 2.0;
    const QColor colour = message.userColor ? toQColor(*message.userColor) : QColor::fromRgba(kStripAvatarSlate);
    AvatarWidget::paint(painter, QRectF(kStripPadding, centre - kStripAvatar / 2.0, kStripAvatar, kStripAvatar), message.authorInitials(), colour);
    const QRectF column = textColumn();
    const QStringList lines = shownLines();
    const QFontMetrics author(stripAuthorFont());
    const QFontMetrics text(stripTextFont());
    // Author line, a gap of 3 and the text lines are centred as one block. With an author height
    // of 16 and two lines of 15, the block is 49 high and starts 24.5 above the centre.
    const qreal block = author.height() + 3 + lines.size() * text.lineSpacing();
    qreal y = centre - block / 2.0;
    // Held to 70% of the column to leave room for the age: a column of 262 allows the name 183.
    const QString label = author.elidedText(authorLabel(), Qt::ElideRight, int(column.width() * 0.7));
    painter.setFont(stripAuthorFont());
    painter.setPen(m_theme(colours::kInk));
    painter.drawText(QPointF(column.left(), y + author.ascent()), label);
    painter.setFont(stripSmallFont());
    painter.setPen(m_theme(colours::kInkFaint));
    // Placed by the width of the shortened label and drawn on the author's baseline, so the two
    // sizes of text line up.
    painter.drawText(QPointF(column.left() + author.horizontalAdvance(label) + space::k6, y + author.ascent()), ageText());
    y += author.height() + 3;
    painter.setFont(stripTextFont());
    painter.setPen(m_hovered ? m_theme(colours::kInkSoft) : m_theme(colours::kInkMuted));
    for (const QString &line : lines) {
        painter.drawText(QPointF(column.left(), y + text.ascent()), line);
        y += text.lineSpacing();
    }
}

void DiscussionPreviewStrip::paintEmpty(QPainter &painter)
{
    const qreal centre = height() / 2.0;
    const QRectF tile(kStripPadding, centre - 16, 32, 32);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kSurfaceMuted));
    painter.drawRoundedRect(tile, radius::k8, radius::k8);
    // The inset of 8 on each side leaves a 16 pixel icon in the 32 pixel tile.
    paintPanelIcon(painter, PanelIcon::Chat, tile.adjusted(8, 8, -8, -8), m_theme(colours::kInkFaint));
    const qreal left = tile.right() + space::k12;
    const QFontMetrics title(stripAuthorFont());
    const QFontMetrics hint(stripSmallFont());
    const qreal top = centre - (title.height() + 2 + hint.height()) / 2.0;
    painter.setFont(stripAuthorFont());
    painter.setPen(m_theme(colours::kInk));
    painter.drawText(QPointF(left, top + title.ascent()), kEmptyTitle);
    painter.setFont(stripSmallFont());
    painter.setPen(m_theme(colours::kInkMuted));
    // The room left of the pill, held at zero for a strip too narrow to have some; the hint is
    // shortened to it.
    const int room = std::max(0, int(width() - left - kStripOpenWidth - kStripPadding - space::k10));
    painter.drawText(QPointF(left, top + title.height() + 2 + hint.ascent()), hint.elidedText(kEmptyHint, Qt::ElideRight, room));
}

void DiscussionPreviewStrip::paintLoading(QPainter &painter)
{
    // One colour for all four blocks, lightest in the middle of each pulse.
    QColor light = m_theme(kStripPulseLight);
    QColor dark = m_theme(kStripPulseDark);
    // Folds the 0 to 1 run into 1, 0, 1: a shimmer of 0 gives the dark colour, 0.25 an even mix,
    // 0.5 the light one and 1 the dark one again. Both ends match, so the loop restarts without a
    // jump.
    const qreal mix = std::abs(2 * m_shimmer - 1);
    const QColor fill = QColor::fromRgbF(light.redF() + (dark.redF() - light.redF()) * mix, light.greenF() + (dark.greenF() - light.greenF()) * mix,
                                         light.blueF() + (dark.blueF() - light.blueF()) * mix);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    const qreal centre = height() / 2.0;
    painter.drawRoundedRect(QRectF(kStripPadding, centre - 15, 30, 30), radius::k8, radius::k8);
    const qreal left = kStripPadding + 30 + space::k10;
    // Runs to the right padding, as no pill is painted in this state. The short bars are capped by
    // it, so they do not pass the edge of a narrow strip.
    const qreal full = width() - left - kStripPadding;
    painter.drawRoundedRect(QRectF(left, centre - 16, std::min<qreal>(90, full), 10), 4, 4);
    painter.drawRoundedRect(QRectF(left, centre - 2, full, 9), 4, 4);
    painter.drawRoundedRect(QRectF(left, centre + 11, std::min<qreal>(120, full), 9), 4, 4);
}

void DiscussionPreviewStrip::paintOpenChevron(QPainter &painter)
{
    const QRectF pill(width() - kStripPadding - kStripOpenWidth, height() / 2.0 - 12, kStripOpenWidth, 24);
    // Only the background depends on hovering; the label and chevron keep their places, so nothing
    // shifts under the pointer.
    if (m_hovered) {
        painter.setPen(QPen(m_theme(colours::kBorder), 1));
        painter.setBrush(m_theme(colours::kSurfaceMuted));
        painter.drawRoundedRect(pill.adjusted(0.5, 0.5, -0.5, -0.5), radius::k6, radius::k6);
    }
    const QColor ink = m_hovered ? m_theme(colours::kInkSoft) : m_theme(colours::kInkMuted);
    painter.setFont(stripSmallFont());
    painter.setPen(ink);
    // The last 18 pixels of the pill are left out of the label for the chevron.
    const QRectF label(pill.left() + space::k8, pill.top(), pill.width() - space::k8 - 18, pill.height());
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Open"));
    // The downward chevron turned half a turn: up, towards where the sheet comes from.
    painter.save();
    const QPointF mid(pill.right() - space::k8 - 6, pill.center().y());
    // The origin moves to the chevron's centre before the turn, and the icon is drawn from -6 to 6
    // around it, so it turns in place.
    painter.translate(mid);
    painter.rotate(180);
    paintPanelIcon(painter, PanelIcon::ChevronDown, QRectF(-6, -6, 12, 12), ink);
    painter.restore();
}

} // namespace oz
