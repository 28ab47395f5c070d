/*
 * Turns texts, icons and theme colours into the small widgets a dashboard section is made of. Each
 * function returns a new widget without a parent, so the caller has to put it into a layout or
 * give it a parent to be deleted with. Style sheets are set once at creation from the colours of
 * that moment, and the segment bar, which paints itself, takes its colours in the constructor.
 */
#include "screens/admin/admin_dashboard_parts.h"

#include "components/icon_view.h"
#include "core/theme/app_fonts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <numeric>

namespace oz {

namespace {

// The link at a head row's right: the whole text is the target.
class AdminSectionLink final : public QLabel
{
public:
    AdminSectionLink(const QString &text, std::function<void()> onTap, QColor colour)
        : QLabel(text + QStringLiteral("  →")), m_onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("adminSectionLink"));
        setFont(AppFonts::ui(13, 600));
        setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // A tap counts on release and inside the label, so a press dragged off the link does nothing.
    // An empty callback is allowed.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

} // namespace

QLabel *adminLabel(const QString &text, int pixelSize, int weight, const QColor &colour)
{
    auto *label = new QLabel(text);
    label->setFont(AppFonts::ui(pixelSize, weight));
    // HexArgb keeps the alpha of a translucent colour, which plain name() would drop.
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name(QColor::HexArgb)));
    return label;
}

// `column` must not be null: it receives the card's layout, which the card owns and the caller
// adds rows to.
QWidget *adminSectionCard(const ScreenTheme &theme, QVBoxLayout **column, int margin)
{
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("adminSectionCard"));
    // The id selector keeps the border and background off the widgets inside the card, which a
    // bare rule would also reach.
    card->setStyleSheet(QStringLiteral("#adminSectionCard { background: %1; border: 1px solid %2; border-radius: 14px; }")
                            .arg(theme(0xFFFFFFFF).name(), theme(0xFFE2E8F0).name()));
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(10);
    *column = layout;
    return card;
}

QWidget *adminSectionHead(const QString &title, const QString &link, std::function<void()> onLink, const ScreenTheme &theme)
{
    auto *head = new QWidget;
    auto *row = new QHBoxLayout(head);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(adminLabel(title, 16, 700, theme(0xFF0F172A)));
    row->addStretch();
    if (!link.isEmpty())
        row->addWidget(new AdminSectionLink(link, std::move(onLink), theme(0xFF2563EB)));
    return head;
}

QWidget *adminIconTile(AppIcon icon, QRgb colour, QRgb tile, int side, const ScreenTheme &theme)
{
    auto *frame = new QFrame;
    frame->setObjectName(QStringLiteral("adminIconTile"));
    // The 8-pixel margins on both sides make up the 16: an icon of side 18 gets a 34-pixel tile.
    frame->setFixedSize(side + 16, side + 16);
    frame->setStyleSheet(QStringLiteral("#adminIconTile { background: %1; border-radius: 10px; }").arg(theme(tile).name(QColor::HexArgb)));
    auto *centre = new QVBoxLayout(frame);
    centre->setContentsMargins(8, 8, 8, 8);
    centre->addWidget(new IconView(icon, side, colour, theme));
    return frame;
}

QWidget *adminEmptyInline(AppIcon icon, const QString &title, const QString &subtitle, const ScreenTheme &theme)
{
    auto *block = new QWidget;
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 16, 0, 16);
    column->setSpacing(6);
    column->addWidget(new IconView(icon, 34, 0xFF94A3B8, theme), 0, Qt::AlignHCenter);
    QLabel *heading = adminLabel(title, 14, 600, theme(0xFF94A3B8));
    heading->setAlignment(Qt::AlignCenter);
    column->addWidget(heading);
    if (!subtitle.isEmpty()) {
        QLabel *below = adminLabel(subtitle, 12, 400, theme(0xFFCBD5E1));
        below->setAlignment(Qt::AlignCenter);
        below->setWordWrap(true);
        column->addWidget(below);
    }
    return block;
}

QLabel *adminPill(const QString &text, const QColor &colour, const QColor &background, int pixelSize)
{
    auto *pill = new QLabel(text);
    pill->setObjectName(QStringLiteral("adminPill"));
    pill->setFont(AppFonts::ui(pixelSize, 700));
    // The background keeps its alpha so that a faint tint shows as one, while the text colour is
    // written opaque. The closing semicolon lets a caller append declarations that override these.
    pill->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 8px; padding: 2px 8px;")
                            .arg(colour.name(), background.name(QColor::HexArgb)));
    // Keeps a layout from stretching the pill beyond its text.
    pill->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return pill;
}

QWidget *adminDivider(const ScreenTheme &theme)
{
    auto *line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(theme(0xFFF1F5F9).name()));
    return line;
}

// The theme is read for the empty colour and not kept; the segments come in with their final
// colours.
AdminSegmentBar::AdminSegmentBar(std::vector<std::pair<int, QColor>> segments, int height, const ScreenTheme &theme, QWidget *parent)
    : QWidget(parent), m_segments(std::move(segments)), m_empty(theme(0xFFE2E8F0))
{
    setObjectName(QStringLiteral("adminSegmentBar"));
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Segments with a count of 0 take no width, so they are left out: counts 3, 0 and 1 give 2.
int AdminSegmentBar::segmentsDrawn() const
{
    return int(std::ranges::count_if(m_segments, [](const auto &segment) { return segment.first > 0; }));
}

void AdminSegmentBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    painter.setClipPath(clip);
    const int total = std::accumulate(m_segments.begin(), m_segments.end(), 0, [](int sum, const auto &segment) { return sum + segment.first; });
    // Leaves before the division by `total` below.
    if (total == 0) {
        painter.fillRect(rect(), m_empty);
        return;
    }
    qreal x = 0;
    for (const auto &[count, colour] : m_segments) {
        // Worked out in qreal, so the widths are not cut to whole pixels: counts 3 and 1 on a
        // 200-pixel bar give spans of 150 and 50, the second starting at x 150.
        const qreal span = qreal(this->width()) * count / total;
        painter.fillRect(QRectF(x, 0, span, height()), colour);
        x += span;
    }
}

} // namespace oz
