/*
 * Builds the cards of the settings sections: group puts a title over a card, stacks the rows
 * inside it and returns the finished widget. Card and Row draw only their surroundings, the card
 * its shadow, fill and border, the row its hairline, and leave the content to child widgets. The
 * margins of each layout keep those children off the painted parts, so margins and painting have
 * to change together.
 */
#include "screens/settings/settings_card.h"

#include "components/soft_shadow.h"
#include "core/theme/theme_tokens.h"
#include "screens/settings/settings_labels.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz::settings {
namespace {

constexpr int kLabelColumn = 190;
constexpr int kCardShadowRoom = 2;

} // namespace

Card::Card(QWidget *child, ScreenTheme theme, QWidget *parent) : QWidget(parent), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("settingsCard"));
    auto *column = new QVBoxLayout(this);
    // One pixel on each side keeps the child off the border; the bottom adds the room in which the
    // shadow falls.
    column->setContentsMargins(1, 1, 1, 1 + kCardShadowRoom);
    column->setSpacing(0);
    column->addWidget(child);
}

void Card::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half pixel puts the one-pixel border exactly on a pixel row. In a widget 100 high the
    // card runs from 0.5 to 97.5, which leaves the last two rows to the shadow.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5 - kCardShadowRoom);
    // Painted before the card, whose fill then covers the part of the shadow that lies under it.
    paintSoftShadow(painter, card, radius::k12,
                    {.colour = m_theme.pick(colours::elevation::kShadowResting), .offset = {0, 1}, .blur = 3});
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawRoundedRect(card, radius::k12, radius::k12);
}

Row::Row(Params params, bool compact, ScreenTheme theme, QWidget *parent) : QWidget(parent), m_theme(std::move(theme)), m_last(params.last)
{
    setObjectName(QStringLiteral("settingsRow"));
    setAccessibleName(params.label);
    // The cast gives both branches a common type; the rest of the constructor then works on either
    // direction.
    QBoxLayout *row = compact ? static_cast<QBoxLayout *>(new QVBoxLayout(this)) : new QHBoxLayout(this);
    row->setContentsMargins(space::k16, space::k12, space::k16, space::k12);
    row->setSpacing(compact ? space::k8 : space::k16);
    if (!params.label.isEmpty()) {
        auto *labels = new QVBoxLayout;
        labels->setContentsMargins(0, 0, 0, 0);
        labels->setSpacing(space::k2);
        labels->addWidget(leftParagraph(QStringLiteral("rowLabel"), params.label, AppFonts::ui(13, 600), m_theme, colours::kInk));
        if (!params.hint.isEmpty())
            labels->addWidget(leftParagraph(QStringLiteral("rowHint"), params.hint, type::caption(), m_theme, colours::kInkMuted));
        if (compact) {
            row->addLayout(labels);
        } else {
            // A layout cannot have a fixed width, so the labels get a widget of their own; this
            // lines up the controls of all labelled rows in a card.
            auto *column = new QWidget;
            column->setFixedWidth(kLabelColumn);
            column->setLayout(labels);
            labels->addStretch();
            row->addWidget(column, 0, Qt::AlignTop);
        }
    }
    // Desktop: the control takes the width beside the labels; compact: it keeps its own height.
    if (params.control)
        row->addWidget(params.control, compact ? 0 : 1);
}

void Row::paintEvent(QPaintEvent *)
{
    if (m_last)
        return;
    QPainter painter(this);
    // Starts at the row's left content margin but runs to the right edge, in the row's last pixel
    // line.
    painter.fillRect(QRect(space::k16, height() - 1, width() - space::k16, 1), m_theme(colours::kBorder));
}

// The box comes back without a parent, so the caller has to place it. The rows become children of
// the card; the caller also marks the final one as last, since that is not done here.
QWidget *group(const QString &title, const std::vector<QWidget *> &rows, const ScreenTheme &theme)
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("settingsGroup"));
    // Keeps the title as written; only the visible label is in upper case.
    box->setAccessibleName(title);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k8);
    QFont font = type::badge();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    column->addWidget(leftParagraph(QStringLiteral("groupTitle"), title.toUpper(), font, theme, colours::kInkMuted));
    auto *inner = new QWidget;
    auto *stack = new QVBoxLayout(inner);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    for (QWidget *row : rows)
        stack->addWidget(row);
    column->addWidget(new Card(inner, theme));
    return box;
}

} // namespace oz::settings
