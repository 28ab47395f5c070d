/*
 * Joins the filter tabs, the search field and the priority picker in one grid. User input leaves
 * through m_actions, and render brings the resulting query and counts back to the controls. The
 * same three widgets serve both arrangements: arrange takes them out of the grid and places them
 * again, in one row when wide and in two when narrow. The tabs sit in a strip that scrolls
 * sideways when they do not fit.
 */
#include "screens/projects/projects_toolbar.h"

#include "components/app_icon.h"
#include "components/form_kit/modal_input_look.h"
#include "components/keep_toned.h"
#include "core/theme/theme_tokens.h"
#include "screens/projects/priority_picker.h"
#include "screens/projects/project_icons.h"
#include "screens/projects/workspace_tab.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace oz {
namespace {

// The tabs' strip: a wheel turned up or down moves it sideways, since it only scrolls that way.
class SidewaysStrip final : public QScrollArea
{
public:
    SidewaysStrip()
    {
        setObjectName(QStringLiteral("projectTabs"));
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Lets the strip's content fill the viewport when there is room; the stretch after the
        // last tab then keeps the tabs at the left.
        setWidgetResizable(true);
        setFixedHeight(36);
        // The page shows through: the tabs stand on it.
        setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    }

    [[nodiscard]] QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QScrollArea::sizeHint(); }
    // A minimum width of 0 allows the strip to become narrower than its tabs, which then scroll.
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, 36}; }

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        const QPoint delta = event->angleDelta();
        // A sideways delta takes precedence over a vertical one. A wheel notch down gives -120, so
        // the value grows by 60 and the strip moves towards the later tabs; the scroll bar keeps
        // the value within its range.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (delta.x() != 0 ? delta.x() : delta.y()) / 2);
        // Accepted even at either end of the strip, so the turn does not go on to scroll a parent.
        event->accept();
    }
};

} // namespace

ProjectsToolbar::ProjectsToolbar(Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_tabStrip(new SidewaysStrip)
    , m_search(new QLineEdit)
    , m_priority(new PriorityPicker([this](PriorityChoice choice) { m_actions.choosePriority(choice); }, m_theme))
    , m_grid(new QGridLayout(this))
{
    setObjectName(QStringLiteral("projectsToolbar"));
    auto *strip = new QWidget;
    strip->setAutoFillBackground(false);
    auto *tabs = new QHBoxLayout(strip);
    tabs->setContentsMargins(0, 2, 0, 2);
    tabs->setSpacing(space::k4);
    for (ProjectFilter filter : kProjectFilters) {
        auto *tab = new WorkspaceTab(QStringLiteral("projectTab"), projectFilterLabel(filter), nullptr, m_theme);
        // After reporting the choice, scrolls a partly hidden tab fully into view.
        connect(tab, &QAbstractButton::clicked, this, [this, filter] {
            m_actions.selectTab(filter);
            m_tabStrip->ensureWidgetVisible(m_tabs[std::size_t(filter)], 0, 0);
        });
        // The filter's value is the index here and in render's counts, so the filters have to be
        // numbered 0 to 2.
        m_tabs[std::size_t(filter)] = tab;
        tabs->addWidget(tab);
    }
    tabs->addStretch();
    m_tabStrip->setWidget(strip);

    m_search->setObjectName(QStringLiteral("projectSearch"));
    m_search->setPlaceholderText(QStringLiteral("Search project or client…"));
    applyModalInputLook(m_search, "QLineEdit", m_theme);
    QAction *lens = m_search->addAction(QIcon(), QLineEdit::LeadingPosition);
    QAction *clear = m_search->addAction(QIcon(), QLineEdit::TrailingPosition);
    // Both actions start with empty icons; this function draws them in the theme's colours.
    keepToned(m_search, [this, lens, clear] {
        lens->setIcon(lineDrawingIcon(projectIcons::kSearch, m_theme(colours::kInkFaint), 16));
        clear->setIcon(lineDrawingIcon(projectIcons::kClose, m_theme(colours::kInkMuted), 16));
    });
    clear->setObjectName(QStringLiteral("clearSearch"));
    clear->setToolTip(QStringLiteral("Clear search"));
    clear->setVisible(false);
    connect(clear, &QAction::triggered, this, [this] {
        m_search->clear(); // reported as a change of the text
    });
    // Runs for typing, for the clear action and for setText in render alike, so each of these is
    // passed on to m_actions.search.
    connect(m_search, &QLineEdit::textChanged, this, [this, clear](const QString &text) {
        clear->setVisible(!text.isEmpty());
        m_actions.search(text);
    });

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(space::k10);
    m_grid->setVerticalSpacing(space::k8);
    arrange();
}

void ProjectsToolbar::render(const ProjectQuery &query, const std::array<int, 3> &counts)
{
    for (ProjectFilter filter : kProjectFilters) {
        WorkspaceTab *tab = m_tabs[std::size_t(filter)];
        tab->setSelected(filter == query.tab);
        tab->setCount(counts[std::size_t(filter)]);
    }
    // Setting the text moves the cursor to the end, so text that already matches is left alone
    // while the user types. A differing text is set and reported once through textChanged; a
    // further render with the same query then stops here.
    if (m_search->text() != query.search)
        m_search->setText(query.search);
    m_priority->setChoice(query.priority);
}

void ProjectsToolbar::setWide(bool wide)
{
    if (wide == m_wide)
        return;
    m_wide = wide;
    arrange();
}

void ProjectsToolbar::clearSearch()
{
    // With signals blocked the textChanged handler does not run, so this clearing is not reported
    // to m_actions.search.
    const QSignalBlocker quiet(m_search);
    m_search->clear();
}

void ProjectsToolbar::arrange()
{
    // removeWidget takes a widget out of the layout without deleting it, and does nothing on the
    // constructor's first call, when the grid is still empty.
    for (QWidget *part : {static_cast<QWidget *>(m_tabStrip), static_cast<QWidget *>(m_search), static_cast<QWidget *>(m_priority)})
        m_grid->removeWidget(part);
    // Column 0 takes the spare width. Wide, that goes to the tabs; narrow, the search field spans
    // columns 0 and 1 and so grows, with the picker beside it in column 2.
    m_grid->setColumnStretch(0, 1);
    m_grid->setColumnStretch(1, 0);
    if (m_wide) {
        m_search->setFixedWidth(kSearchWidth);
        m_grid->addWidget(m_tabStrip, 0, 0, Qt::AlignVCenter);
        m_grid->addWidget(m_search, 0, 1, Qt::AlignVCenter);
        m_grid->addWidget(m_priority, 0, 2, Qt::AlignVCenter);
        setFixedHeight(kWideHeight);
    } else {
        // setFixedWidth sets both the minimum and the maximum, so both are released here;
        // otherwise the field would keep its wide-mode width.
        m_search->setMinimumWidth(0);
        m_search->setMaximumWidth(QWIDGETSIZE_MAX);
        m_grid->addWidget(m_tabStrip, 0, 0, 1, 3);
        m_grid->addWidget(m_search, 1, 0, 1, 2);
        m_grid->addWidget(m_priority, 1, 2);
        // Releases the fixed height of the wide arrangement in the same way, making room for the
        // second row.
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

} // namespace oz
