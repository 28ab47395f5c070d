/*
 * Builds the repeated pieces of the details page: a titled card, a label-and-value row, and a
 * timeline entry with a tinted icon tile. Each builder makes its widgets without a parent or puts
 * them in the layout it is given, so they belong to whatever layout the caller adds them to. The
 * page fills the returned labels and layouts later; nothing here keeps a reference to them.
 */
#include "screens/design_task_page/task_details_cards.h"

#include "components/app_icon.h"
#include "components/plain_label.h"
#include "components/surface_card.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
namespace {

// A tinted round tile with one of the kit's icons.
class TimelineIcon final : public QWidget
{
public:
    TimelineIcon(AppIcon icon, QRgb colour, ScreenTheme theme) : m_icon(icon), m_colour(colour), m_theme(std::move(theme))
    {
        setFixedSize(32, 32);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The tone is looked up on every paint and not stored, so a repaint is enough to pick up a
        // theme that answers differently.
        const QColor colour = m_theme(m_colour);
        painter.setPen(Qt::NoPen);
        painter.setBrush(faded(colour, 0.12));
        painter.drawRoundedRect(QRectF(rect()), radius::k8, radius::k8);
        // Eight pixels off each side of the 32 pixel tile leave the icon a 16 by 16 box in the
        // middle.
        paintAppIcon(painter, m_icon, QRectF(rect()).adjusted(8, 8, -8, -8), colour);
    }

private:
    AppIcon m_icon;
    QRgb m_colour;
    ScreenTheme m_theme;
};

} // namespace

// The two returned layouts are nested in the card's column, so they live only as long as the card.
// The title row ends without a stretch, which leaves the caller to decide what follows the title
// and where the free space goes.
DetailsCard detailsCard(const QString &objectName, const QString &title, ScreenTheme theme)
{
    auto *card = new SurfaceCard(radius::k12, theme);
    card->setObjectName(objectName);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(space::k24, space::k20, space::k24, space::k24);
    column->setSpacing(space::k16);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(space::k8);
    titleRow->addWidget(plainLineLabel(QStringLiteral("cardTitle"), title, AppFonts::ui(16, 700), theme, colours::kInk));
    column->addLayout(titleRow);
    auto *body = new QVBoxLayout;
    body->setSpacing(space::k12);
    column->addLayout(body);
    return {card, titleRow, body};
}

QLabel *addDetailsRow(QVBoxLayout *column, const QString &objectName, const QString &label, ScreenTheme theme)
{
    // A widget and not a bare layout, so that the row can carry an object name; the labels inside
    // are called "label" and "value" in every row and are told apart by it.
    auto *row = new QWidget;
    row->setObjectName(objectName);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(plainLineLabel(QStringLiteral("label"), label, type::body(), theme, colours::kInkMuted));
    line->addStretch(1);
    QLabel *value = plainLineLabel(QStringLiteral("value"), QString(), AppFonts::ui(14, 600), theme, colours::kInk);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->addWidget(value);
    column->addWidget(row);
    return value;
}

// The whole entry is one widget, which lets the page clear its timeline by deleting the widget of
// each layout item.
QWidget *timelineItem(const TaskTimelineEntry &entry, ScreenTheme theme)
{
    const bool created = entry.kind == TaskTimelineEntry::Kind::created;
    auto *item = new QWidget;
    item->setObjectName(created ? QStringLiteral("createdEntry") : QStringLiteral("statusEntry"));
    auto *row = new QHBoxLayout(item);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(space::k12);
    row->addWidget(new TimelineIcon(created ? AppIcon::AddCircle : AppIcon::Swap, created ? colours::kPrimary : colours::kViolet, theme),
                   0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(space::k2);
    texts->addWidget(plainParagraph(QStringLiteral("entryTitle"), entry.title, AppFonts::ui(14, 600), theme, colours::kInk));
    texts->addWidget(plainLineLabel(QStringLiteral("entryWhen"), entry.when, type::caption(), theme, colours::kInkMuted));
    // The texts take all the width the icon leaves, giving a long title room before it wraps.
    row->addLayout(texts, 1);
    return item;
}

} // namespace oz
