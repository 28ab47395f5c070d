/*
 * Arranges list pages and wide grids so that one widget tree serves both desktop and phone. The
 * two private wrappers rebuild their layout around the same child when the mode changes: one
 * switches between free and fixed height, the other moves its column into or out of a scroll area.
 * acListPage() nests them, with the filling body inside the page and the scrolling wrapper around
 * it. The wide grid keeps one scroll area throughout and instead measures its grid again after
 * each resize, layout change or new least width.
 */
#include "accounting/src/ui/kit/ac_page_layout.h"

#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_sideways_scroll.h"
#include "components/fit_scroll.h"
#include "core/theme/theme_tokens.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace oz::accounting {
namespace {

class Fill final : public AcAdaptive
{
public:
    Fill(QWidget *child, int phoneHeight) : m_child(child), m_phoneHeight(phoneHeight)
    {
        setObjectName(QStringLiteral("acFill"));
        child->setParent(this);
        // Called here and not left to the base constructor, from which a virtual call would not
        // reach this class's layoutFor().
        adapt();
    }

protected:
    QLayout *layoutFor(bool phone) override
    {
        fitHeight(phone);
        auto *column = new QVBoxLayout;
        column->addWidget(m_child);
        return column;
    }

    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        // layoutFor() may have run while the widget was hidden, when the phone height is held
        // back, so it is applied now.
        fitHeight(isPhoneLayout());
    }

private:
    // Made before it is placed, a fill reads as phone-wide; its phone height waits for its
    // window, or the desktop window it is shown in would first grow to hold that height.
    void fitHeight(bool phone)
    {
        if (phone && isVisible()) {
            setFixedHeight(m_phoneHeight);
        } else {
            // Undoes setFixedHeight(), which had set both the minimum and the maximum.
            setMinimumHeight(0);
            setMaximumHeight(QWIDGETSIZE_MAX);
            setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        }
    }

    QWidget *m_child;
    int m_phoneHeight;
};

class ScrollOnPhone final : public AcAdaptive
{
public:
    explicit ScrollOnPhone(QWidget *column) : m_column(column)
    {
        setObjectName(QStringLiteral("acScrollOnPhone"));
        column->setParent(this);
        adapt();
    }

protected:
    QLayout *layoutFor(bool phone) override
    {
        auto *box = new QVBoxLayout;
        if (phone) {
            m_scroll = new FitScroll(m_column, this);
            m_scroll->setObjectName(QStringLiteral("acPhoneScroll"));
            box->addWidget(m_scroll);
        } else {
            if (m_scroll) {
                // The column is taken out first, as deleting the scroll area would delete the
                // widget it holds.
                m_scroll->takeWidget();
                m_column->setParent(this);
                // QScrollArea::setWidget() turns this fill on; left so, the column would paint its
                // own background over the page's.
                m_column->setAutoFillBackground(false);
                delete m_scroll;
                m_scroll = nullptr;
            }
            box->addWidget(m_column);
            // Changing a widget's parent hides it, so the column has to be shown again.
            m_column->show();
        }
        return box;
    }

private:
    QWidget *m_column;
    QScrollArea *m_scroll = nullptr;
};

} // namespace

int acGridMinWidth(const std::vector<AcGridColumn> &columns)
{
    int width = 0;
    // A fixed width replaces the flex share and is not added to it: flex 2, fixed 90 and flex 1
    // give 112 + 90 + 56 = 258.
    for (const AcGridColumn &column : columns)
        width += column.fixedWidth.value_or(column.flex * kAcGridFlexWidth);
    return width;
}

QWidget *acFill(QWidget *child, int phoneHeight)
{
    return new Fill(child, phoneHeight);
}

QWidget *acScrollOnPhone(QWidget *column)
{
    return new ScrollOnPhone(column);
}

// The screen must not have a layout yet, since it is given one here.
void acListPage(QWidget *screen, std::initializer_list<QWidget *> parts, QWidget *body)
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setSpacing(space::k14);
    new AcPhoneWatch(screen, [screen, column](bool) { column->setContentsMargins(acPagePaddingOf(screen)); });
    for (QWidget *part : parts)
        column->addWidget(part);
    column->addWidget(acFill(body), 1);
    auto *outer = new QVBoxLayout(screen);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(acScrollOnPhone(page));
}

AcWideGrid::AcWideGrid(QWidget *grid, int minWidth, QWidget *parent)
    : AcAdaptive(parent), m_grid(grid), m_minWidth(minWidth), m_scroll(new QScrollArea(this))
{
    setObjectName(QStringLiteral("acWideGrid"));
    m_scroll->setObjectName(QStringLiteral("acWideGridScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The widget's minimum height is fitted to the rows, so sideways is the one direction left to
    // scroll.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(grid);
    acSeeThrough(m_scroll);
    // The grid is as tall as its rows: it is measured again whenever its layout changes.
    grid->installEventFilter(this);
    adapt();
}

QLayout *AcWideGrid::layoutFor(bool)
{
    auto *box = new QVBoxLayout;
    box->addWidget(m_scroll);
    fit();
    return box;
}

void AcWideGrid::resizeEvent(QResizeEvent *event)
{
    AcAdaptive::resizeEvent(event);
    fit();
}

bool AcWideGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::LayoutRequest)
        fit();
    return AcAdaptive::eventFilter(watched, event);
}

bool AcWideGrid::scrolls() const
{
    return width() < leastWidth();
}

int AcWideGrid::leastWidth() const
{
    // Taken from the size hint, not from minimumWidth(), which fit() sets itself and would read
    // back as a need. With a minWidth of 500 and a need of 420, a width of 450 scrolls on a phone
    // but not on a desktop.
    const int needed = m_grid->minimumSizeHint().width();
    return isPhoneLayout() ? std::max(m_minWidth, needed) : needed;
}

void AcWideGrid::setMinWidth(int minWidth)
{
    m_minWidth = minWidth;
    fit();
}

void AcWideGrid::fit()
{
    // Scrolling, the grid is exactly its least width; else it takes the width it is given. Its
    // rows may wrap, so its height is the one it takes at that width.
    const bool scrolling = scrolls();
    const int across = scrolling ? leastWidth() : width();
    // Equal limits pin the grid while it scrolls; 0 and the maximum release it again, so that it
    // follows the viewport.
    m_grid->setMinimumWidth(scrolling ? across : 0);
    m_grid->setMaximumWidth(scrolling ? across : QWIDGETSIZE_MAX);
    const int high = m_grid->hasHeightForWidth() ? m_grid->heightForWidth(across) : m_grid->sizeHint().height();
    // Qt reports -1 for a height it cannot tell, which counts as 0 here. While scrolling, the
    // bar's height is added so that it does not take room from the last row.
    setMinimumHeight(std::max(0, high) + (scrolling ? m_scroll->horizontalScrollBar()->sizeHint().height() : 0));
}

AcWideGrid *acWideGrid(QWidget *grid, int minWidth)
{
    return new AcWideGrid(grid, minWidth);
}

} // namespace oz::accounting
