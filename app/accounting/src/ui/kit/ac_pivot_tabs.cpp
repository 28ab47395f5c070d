/*
 * Draws a row of text tabs over a thin rule, the selected one underlined, with room for a button
 * at the right end. The row sits in a sideways scroller, so tabs that don't fit can still be
 * reached. A tap only reports the tab's index; the look changes when setSelectedIndex() is called.
 * The band's height comes from the row and grows if the button needs more.
 */
#include "accounting/src/ui/kit/ac_pivot_tabs.h"

#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_sideways_scroll.h"
#include "accounting/src/ui/kit/ac_tap_target.h"
#include "accounting/src/ui/kit/ac_text.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>

namespace oz::accounting {
namespace {

constexpr int kPivotAbove = 2;
constexpr int kPivotBelow = 9;
constexpr int kPivotAfter = 22;
constexpr int kUnderline = 2;
constexpr int kTrailingLift = 6;

QFont pivotFont(bool selected)
{
    return acFont(13, selected ? 600 : 500);
}

class PivotTab final : public AcTapTarget
{
public:
    PivotTab(QString label, std::function<void()> onTap, QWidget *parent)
        : AcTapTarget(std::move(onTap), parent), m_label(std::move(label))
    {
        setObjectName(QStringLiteral("acPivotTab"));
        setAccessibleName(m_label);
        const QFontMetrics metrics(pivotFont(true));
        // The size is taken from the heavier, selected font in either state, so selecting a tab
        // neither clips its label nor shifts its neighbours.
        setFixedSize(acTextWidth(pivotFont(true), m_label), kPivotAbove + metrics.height() + kPivotBelow + kUnderline);
    }

    void setSelected(bool selected)
    {
        m_selected = selected;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setFont(pivotFont(m_selected));
        painter.setPen(m_selected ? AcColors::ink() : AcColors::slate500());
        painter.drawText(QRect(0, kPivotAbove, width(), painter.fontMetrics().height()), Qt::AlignLeft | Qt::AlignVCenter, m_label);
        if (m_selected)
            painter.fillRect(QRect(0, height() - kUnderline, width(), kUnderline), AcColors::blue());
    }

private:
    QString m_label;
    bool m_selected = false;
};

} // namespace

AcPivotTabsBase::AcPivotTabsBase(const std::vector<QString> &labels, std::function<void(int)> onTapped, QWidget *parent)
    : QWidget(parent), m_row(new QWidget)
{
    setObjectName(QStringLiteral("acPivotTabs"));
    auto *row = new QHBoxLayout(m_row);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kPivotAfter);
    for (std::size_t index = 0; index < labels.size(); ++index) {
        // The tab holds its own copy of the callback and index, since it outlives this
        // constructor's arguments.
        auto *tab = new PivotTab(labels[index], [onTapped, index] { onTapped(int(index)); }, m_row);
        row->addWidget(tab);
        m_tabs.push_back(tab);
    }
    row->addStretch();
    m_scroll = acSidewaysScroll(m_row, "acPivotScroll");
    m_scroll->setParent(this);
    setFixedHeight(row->sizeHint().height());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void AcPivotTabsBase::setSelectedIndex(std::optional<int> index)
{
    // No index, or one outside the row, leaves every tab unselected.
    m_selected = index;
    for (std::size_t each = 0; each < m_tabs.size(); ++each)
        static_cast<PivotTab *>(m_tabs[each])->setSelected(index && *index == int(each));
}

// Replaces the button at the right end and takes ownership of it; the former one is deleted, and
// null leaves none.
void AcPivotTabsBase::setTrailing(RoleButton *trailing)
{
    delete m_trailing;
    m_trailing = trailing;
    if (!trailing)
        return;
    trailing->setParent(this);
    trailing->show();
    // The band only grows: a button 32 high needs 32 + 6 + 1 = 39, for itself, its lift and the
    // rule. Removing the button later does not lower it.
    setFixedHeight(std::max(height(), trailing->sizeHint().height() + kTrailingLift + 1));
    placeTrailing();
}

QSize AcPivotTabsBase::sizeHint() const
{
    return {m_row->minimumWidth() + (m_trailing ? m_trailing->sizeHint().width() + kPivotAfter : 0), height()};
}

QSize AcPivotTabsBase::minimumSizeHint() const
{
    // The tabs can scroll, so only the button sets the least width.
    return {m_trailing ? m_trailing->sizeHint().width() : 0, height()};
}

void AcPivotTabsBase::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeTrailing();
}

void AcPivotTabsBase::placeTrailing()
{
    // The tab row fills the band; the button stands over its right end, clear of the rule.
    const int trailingWidth = m_trailing ? m_trailing->sizeHint().width() : 0;
    // The row stands at the bottom of the band and stops short of the button: in a band 600 wide,
    // a button of 100 and the gap of 22 leave it 478.
    m_scroll->setGeometry(0, height() - m_row->sizeHint().height(), width() - (trailingWidth ? trailingWidth + kPivotAfter : 0),
                          m_row->sizeHint().height());
    if (m_trailing) {
        const QSize size = m_trailing->sizeHint();
        // With a band 39 high and a button of 32, the top is 39 - 1 - 6 - 32 = 0, so the height
        // set in setTrailing() just holds it.
        m_trailing->setGeometry(width() - size.width(), height() - 1 - kTrailingLift - size.height(), size.width(), size.height());
    }
}

void AcPivotTabsBase::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The rule takes the band's last pixel row. Children paint over their parent, so the selected
    // tab's underline covers it there.
    painter.fillRect(QRect(0, height() - 1, width(), 1), AcColors::line());
}

} // namespace oz::accounting
