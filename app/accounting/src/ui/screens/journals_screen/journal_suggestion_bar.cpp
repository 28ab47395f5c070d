/*
 * Builds the strip of suggestion pills: a fixed lead with an icon and title, a wrapping area of
 * chips and a close button. setSuggestions replaces all chips, and each new chip remembers its
 * position in the list it was made from. A tap passes that position to the apply callback, so the
 * owner must keep the same list in the same order until it gives the next one.
 */
#include "accounting/src/ui/screens/journals_screen/journal_suggestion_bar.h"

#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon_view.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_tap_target.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "components/flow_layout.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace oz::accounting {
namespace {

constexpr int kSuggestionChipHeight = 26;
constexpr int kSuggestionGap = 6;

QFont suggestionChipFont()
{
    return acFont(12, QFont::DemiBold);
}

// A rounded pill with the suggestion's title.
class SuggestionChip final : public AcTapTarget
{
public:
    SuggestionChip(const JournalSuggestion &suggestion, std::function<void()> onTap)
        : AcTapTarget(std::move(onTap)), m_title(suggestion.title)
    {
        setObjectName(QStringLiteral("journalSuggestionChip"));
        setToolTip(suggestion.detail);
        setAccessibleName(m_title);
        repaintOnHover();
        // The width is the title's plus 12 pixels at each end: a title of 60 gives a chip 84 wide.
        // The measuring font must be the one paintEvent draws with, or the centred title would no
        // longer fit its pill.
        setFixedSize(acTextWidth(suggestionChipFont(), m_title) + 24, kSuggestionChipHeight);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset puts the one-pixel outline on pixel centres, so it stays crisp and
        // inside the widget. A chip 26 high leaves a pill of 25 and end radii of 12.5.
        const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath path;
        path.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        painter.fillPath(path, underMouse() ? AcColors::blue50() : AcColors::surface());
        painter.setPen(QPen(AcColors::blue100(), 1));
        painter.drawPath(path);
        painter.setFont(suggestionChipFont());
        painter.setPen(AcColors::blue());
        painter.drawText(rect(), Qt::AlignCenter, m_title);
    }

private:
    QString m_title;
};

} // namespace

JournalSuggestionBar::JournalSuggestionBar(std::function<void(int)> apply, std::function<void()> hide, QWidget *parent)
    : QWidget(parent), m_apply(std::move(apply)), m_flow(new QWidget),
      m_hide(acCompactIconButton(AcIcon::close, QStringLiteral("Hide suggestions"), std::move(hide)))
{
    setObjectName(QStringLiteral("journalSuggestionBar"));
    auto *lead = new QWidget;
    auto *leadRow = new QHBoxLayout(lead);
    leadRow->setContentsMargins(0, 0, 0, 0);
    leadRow->setSpacing(space::k6);
    leadRow->addWidget(new AcIconView(AcIcon::sparkle, 14, [] { return AcColors::blue(); }));
    leadRow->addWidget(acLabel(QStringLiteral("journalSuggestionTitle"), QStringLiteral("Suggestions"),
                               [] { return AcTextStyle{acFont(12, QFont::Bold), AcColors::blue()}; }));
    // As high as one chip and aligned to the top, the lead stays level with the first line of
    // chips when they wrap to more lines.
    lead->setFixedHeight(kSuggestionChipHeight);
    // Given m_flow as its parent, the layout installs itself there; the next line and
    // setSuggestions reach it through m_flow->layout().
    new FlowLayout(kSuggestionGap, kSuggestionGap, m_flow);
    m_flow->layout()->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 10, 9);
    row->setSpacing(space::k12);
    row->addWidget(lead, 0, Qt::AlignTop);
    row->addWidget(m_flow, 1);
    row->addWidget(m_hide, 0, Qt::AlignTop);
}

void JournalSuggestionBar::setSuggestions(const std::vector<JournalSuggestion> &suggestions)
{
    // A chip may be the one whose tap led here: it goes once its event is through.
    for (AcTapTarget *chip : m_chips) {
        // Hidden at once, because deleteLater removes the chip only when control is back in the
        // event loop, and until then it would show beside the new ones.
        chip->hide();
        chip->deleteLater();
    }
    // The old pointers must go now, since chips() would otherwise hand out widgets that are about
    // to be deleted.
    m_chips.clear();
    for (std::size_t index = 0; index < suggestions.size(); ++index) {
        // The index is captured by value: the third chip calls m_apply(2). An empty list leaves
        // the bar without chips but does not hide it.
        auto *chip = new SuggestionChip(suggestions[index], [this, index] { m_apply(int(index)); });
        m_flow->layout()->addWidget(chip);
        m_chips.push_back(chip);
    }
    // Another number of chips can wrap to another number of lines, so the parent layout is told to
    // ask for the size again.
    updateGeometry();
}

void JournalSuggestionBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), AcColors::blue50());
    painter.fillRect(QRect(0, height() - 1, width(), 1), AcColors::blue100());
}

} // namespace oz::accounting
