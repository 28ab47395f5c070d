/*
 * Builds the widgets that trade list pages share and holds the search text, while the derived page
 * supplies the table and its rows. The constructor only makes the pieces; layOut() places them and
 * creates the header, so header() is null until it has run. Text from the search field goes
 * through setQuery(), which stores it and calls the virtual refilter(). Both empty states live in
 * one holder that the derived page's table takes over, and showEmpty() picks between them.
 */
#include "accounting/src/ui/screens/trade/trade_list.h"

#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/screens/trade/trade_button.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_filter_bar.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_search_field.h"
#include "accounting/src/ui/kit/export_csv.h"

#include <toolkit/async/launch.h>

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace oz::accounting {
namespace {

// Holds the empty states; while the table scrolls sideways (phone widths) it keeps them inside
// the part of the table in view rather than centred on the whole scrolled width.
class InViewHolder final : public QWidget
{
public:
    InViewHolder() : m_column(new QVBoxLayout(this)) { m_column->setContentsMargins(0, 0, 0, 0); }
    [[nodiscard]] QVBoxLayout *column() const { return m_column; }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Resize)
            follow();
        return QWidget::event(event);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            follow();
        return QWidget::eventFilter(watched, event);
    }

private:
    // Sets side margins that cover what is scrolled out of view. With a width of 900, a viewport
    // of 390 and a scroll of 150, the left margin is 150 and the right 900 - 150 - 390 = 360,
    // which leaves the column the visible 390.
    void follow()
    {
        // The scroll area is looked up on first need, because the holder has no parent when it is
        // constructed.
        if (!m_area) {
            for (QWidget *up = parentWidget(); up && !m_area; up = up->parentWidget())
                m_area = qobject_cast<QScrollArea *>(up);
            if (!m_area)
                return;
            // Neither a viewport resize nor a sideways scroll has to resize the holder itself, so
            // both are followed separately.
            m_area->viewport()->installEventFilter(this);
            connect(m_area->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { follow(); });
        }
        const int left = std::max(0, mapTo(m_area->viewport(), QPoint(0, 0)).x() * -1);
        const int right = std::max(0, width() - left - m_area->viewport()->width());
        m_column->setContentsMargins(left, 0, right, 0);
    }

    QVBoxLayout *m_column;
    QPointer<QScrollArea> m_area;
};

} // namespace

// The initialisers read m_ref and m_look, not the parameters, which have already been moved from.
TradeList::TradeList(tk::Ref ref, TradeListLook look, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_look(std::move(look)),
      m_lookups(std::make_unique<Lookups>(m_ref, this, [this] { render(); })), m_figures(new AcKpiStrip),
      m_search(new AcSearchField(m_look.searchHint, 260, [this](const QString &text) { setQuery(text); })), m_async(new AcAsync)
{
    setObjectName(m_look.name);
    auto *holder = new InViewHolder;
    m_none = acEmptyState(m_look.icon, m_look.noneTitle, m_look.noneBody);
    m_none->setObjectName(m_look.noneName);
    m_noMatch = acEmptyState(m_look.icon, m_look.noMatchTitle);
    m_noMatch->setObjectName(m_look.noMatchName);
    holder->column()->addStretch(1);
    holder->column()->addWidget(m_none);
    holder->column()->addWidget(m_noMatch);
    holder->column()->addStretch(1);
    m_empty = holder;
}

void TradeList::layOut(std::vector<QWidget *> actions, QWidget *above, std::vector<QWidget *> tabs)
{
    auto *exportButton = tradeButton(m_look.exportName, QStringLiteral("Export"), ButtonRole::secondary, AcIcon::document,
                                     [this] { tk::launch(this, exportCsv(this, m_look.exportFile, exportRows())); });
    actions.insert(actions.begin(), exportButton);
    m_header = new AcPageHeader({.title = m_look.title, .subtitle = m_look.subtitle, .actions = std::move(actions)});
    auto *filters = new AcFilterBar(std::move(tabs), m_search);
    if (above)
        acListPage(this, {m_header, m_figures, above, filters}, m_async);
    else
        acListPage(this, {m_header, m_figures, filters}, m_async);
}

void TradeList::setQuery(const QString &text)
{
    m_query = text.toLower();
    // Compared with the text as typed, not with the lower-cased m_query; otherwise typing "INV"
    // would be rewritten as "inv". When the text came from the field itself, the two match and
    // nothing is written back.
    if (m_search->input()->text() != text)
        m_search->input()->setText(text);
    refilter();
}

void TradeList::showEmpty(bool noneInBooks)
{
    // Exactly one of the two is left visible, so the stretches around them centre it.
    m_none->setVisible(noneInBooks);
    m_noMatch->setVisible(!noneInBooks);
}

void tradeFiguresLoading(std::vector<AcKpi> &kpis)
{
    for (AcKpi &kpi : kpis) {
        kpi.value.clear();
        kpi.note.reset();
        kpi.loading = true;
        kpi.tone = AcTone::neutral;
    }
}

} // namespace oz::accounting
