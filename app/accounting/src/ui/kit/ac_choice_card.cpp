/*
 * Draws a selectable card with a title over a body, and lines such cards up in a strip that
 * scrolls sideways. The card paints its own frame and fill, while a nested view paints the title
 * and reads the card's selection each time, so the selection is stored in one place. Taps go to
 * the callback passed to the base class; nothing here changes the selection in answer to one, so
 * the owner calls setSelected.
 */
#include "accounting/src/ui/kit/ac_choice_card.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_sideways_scroll.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "components/elided_label.h"
#include "core/theme/accounting_tokens.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kChoiceMinWidth = 140;
constexpr int kChoiceMaxWidth = 220;
constexpr int kChoiceRadius = 6;
constexpr int kChoiceStripHeight = 60;

QWidget *bodyLabel(const QString &text)
{
    // Made without a parent; the card's layout adopts it when the body is added.
    auto *label = new ElidedLabel(text);
    label->setObjectName(QStringLiteral("acChoiceBody"));
    label->setFont(type::ac::muted());
    keepAcColor(label, &AcColors::slate500);
    return label;
}

} // namespace

// The title in the card's colour of the moment, cut with an ellipsis.
class AcChoiceCard::TitleView final : public QWidget
{
public:
    TitleView(const AcChoiceCard &card, QWidget *parent) : QWidget(parent), m_card(card)
    {
        setFixedHeight(int(QFontMetrics(type::ac::button()).height() * 1.3));
        // Ignoring the title's width keeps a long title from widening the card; the painting cuts
        // it instead.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setFont(type::ac::button());
        painter.setPen(m_card.isSelected() ? AcColors::blue() : AcColors::ink2());
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                         acElided(painter.font(), m_card.m_title, width()));
    }

private:
    // A reference is enough because the view is the card's child and is destroyed with it.
    const AcChoiceCard &m_card;
};

// The title view is created while the card is still being built, which works because its
// constructor only stores the reference; the title and selection are first read when it paints.
AcChoiceCard::AcChoiceCard(const QString &title, QWidget *body, bool selected, std::function<void()> onTap, QWidget *parent)
    : AcTapTarget(std::move(onTap), parent), m_title(title), m_selected(selected), m_titleView(new TitleView(*this, this))
{
    setObjectName(QStringLiteral("acChoiceCard"));
    setAccessibleName(title);
    setMinimumWidth(kChoiceMinWidth);
    setMaximumWidth(kChoiceMaxWidth);
    // Makes the layout disregard the body's preferred width, so the card stays between 140 and 220
    // wide whatever it holds. The body's vertical policy is kept.
    body->setSizePolicy(QSizePolicy::Ignored, body->sizePolicy().verticalPolicy());
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(space::k2);
    // This stretch and the one at the end share the spare height, which centres the title and
    // body.
    column->addStretch();
    column->addWidget(m_titleView);
    column->addWidget(body);
    column->addStretch();
}

AcChoiceCard::AcChoiceCard(const QString &title, const QString &body, bool selected, std::function<void()> onTap, QWidget *parent)
    : AcChoiceCard(title, bodyLabel(body), selected, std::move(onTap), parent)
{
}

// Changes this card alone and does not run the callback. When one choice replaces another, the
// caller has to clear the old card too. The title view is updated as well because its colour
// follows the selection.
void AcChoiceCard::setSelected(bool selected)
{
    m_selected = selected;
    update();
    m_titleView->update();
}

void AcChoiceCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_selected ? AcColors::blue() : AcColors::line(), 1));
    painter.setBrush(m_selected ? AcColors::blue50() : AcColors::surface());
    // The half-pixel inset puts the one-wide outline on whole pixels and keeps it inside the
    // widget, where its outer half would otherwise be cut off.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kChoiceRadius, kChoiceRadius);
}

QWidget *acChoiceStrip(std::vector<QWidget *> cards)
{
    QScrollArea *strip = acSidewaysRow(cards, 8, "acChoiceStrip");
    // The height is fixed whatever the cards hold, so a taller body does not make the strip grow.
    strip->setFixedHeight(kChoiceStripHeight);
    return strip;
}

} // namespace oz::accounting
