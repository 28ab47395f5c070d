/*
 * Lays a report page out as a fixed header, a progress bar and a scrolling body, and lets the page
 * swap what the body shows. The scroll area and the loading overlay share one grid cell below the
 * header and bar, so the overlay can cover the content without covering either of them. Tabs and
 * content live in one column inside the scroll area, tabs first. The progress bar and the overlay
 * are switched separately, so a reload can run the bar while the old content stays readable.
 */
#include "screens/reports/report_page_frame.h"

#include "components/app_icon.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/progress_ring.h"
#include "components/role_button.h"
#include "components/slim_scroll_area.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/reports/indeterminate_bar.h"
#include "screens/reports/report_icons.h"

#include <toolkit/navigation/navigator.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace oz {
namespace {

// Passed through the theme at each paint rather than stored as a finished colour.
constexpr QRgb kReportPageGround = 0xFFF5F7FA;

// The white header across the top of a report page.
class ReportPageHeader final : public QWidget
{
public:
    explicit ReportPageHeader(ScreenTheme theme)
        : m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("reportHeader"));
        setFixedHeight(64);
    }

protected:
    // The border is the last pixel row of the header itself, drawn over the fill, so it adds
    // nothing to the fixed height of 64.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_theme(colours::kSurface));
        painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(colours::kBorder));
    }

private:
    ScreenTheme m_theme;
};

// The half-transparent layer with a white spinner over the body while nothing can be shown yet.
class ReportLoadingOverlay final : public QWidget
{
public:
    ReportLoadingOverlay()
    {
        setObjectName(QStringLiteral("reportLoadingOverlay"));
        auto *centre = new QVBoxLayout(this);
        // White on the dark layer in both looks.
        centre->addWidget(new ProgressRing([] { return QColor::fromRgba(colours::kOnScrim); }, 3, 36), 0, Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor::fromRgba(colours::kScrim)); }
    // Qt delivers the press already accepted and the base handler would ignore it. Doing nothing
    // here therefore keeps the press on the overlay instead of passing it up to the parent.
    void mousePressEvent(QMouseEvent *) override {}
};

} // namespace

// `theme` is moved into m_theme first, so everything after it must read m_theme. That relies on
// m_theme being declared before m_bar, which is built from it. The bar, scroll area and overlay
// start without a parent and get one when the layouts below take them in.
ReportPageFrame::ReportPageFrame(const Titles &titles, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_bar(new IndeterminateBar(m_theme))
    , m_scroll(new QScrollArea)
    , m_overlay(new ReportLoadingOverlay)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new ReportPageHeader(m_theme);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(space::k12, 0, space::k16, 0);
    row->setSpacing(space::k8);
    auto *back = new RoleButton(QStringLiteral("backButton"), QString(), ButtonRole::ghost, m_theme);
    back->setKitIcon(AppIcon::ArrowBack);
    back->setToolTip(QStringLiteral("Back"));
    back->setAccessibleName(QStringLiteral("Back"));
    // The navigator and the page are looked up at the click, because the frame may be laid in its
    // page only after construction. With no navigator above it, the click does nothing.
    connect(back, &QAbstractButton::clicked, this, [this] {
        if (tk::Navigator *navigator = tk::Navigator::of(this))
            navigator->popIfTop(parentWidget());
    });
    m_back = back;
    row->addWidget(back);
    auto *names = new QVBoxLayout;
    names->setSpacing(1);
    // This stretch and the one after the subtitle keep the two lines together at mid-height.
    names->addStretch(1);
    names->addWidget(plainLineLabel(QStringLiteral("reportTitle"), titles.title, AppFonts::ui(18, 700), m_theme, colours::kInk));
    names->addWidget(plainLineLabel(QStringLiteral("reportSubtitle"), titles.subtitle, type::caption(), m_theme, colours::kInkMuted));
    names->addStretch(1);
    row->addLayout(names, 1);
    // Reports cannot be exported yet: the button is there, but off.
    auto *download = new QToolButton;
    download->setObjectName(QStringLiteral("downloadButton"));
    download->setAutoRaise(true);
    download->setEnabled(false);
    download->setAccessibleName(QStringLiteral("Download"));
    download->setIconSize(QSize(20, 20));
    keepToned(download, [download, this] { download->setIcon(lineDrawingIcon(reportIcons::kDownload, m_theme(colours::kInkFaint), 20)); });
    row->addWidget(download);
    column->addWidget(header);

    column->addWidget(m_bar);
    auto *bodyHost = new QWidget;
    auto *stack = new QGridLayout(bodyHost);
    stack->setContentsMargins(0, 0, 0, 0);
    m_scroll->setObjectName(QStringLiteral("reportScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    keepSlimScrollBar(m_scroll, m_theme);
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("reportBody"));
    // Keeps the body from filling a background of its own over the ground that paintEvent draws.
    body->setAttribute(Qt::WA_TranslucentBackground);
    m_column = new QVBoxLayout(body);
    m_column->setContentsMargins(space::k20, space::k16, space::k20, 0);
    m_column->setSpacing(space::k16);
    m_scroll->setWidget(body);
    stack->addWidget(m_scroll, 0, 0);
    // The same cell as the scroll area, so the two overlap instead of sharing the space.
    stack->addWidget(m_overlay, 0, 0);
    m_overlay->hide();
    column->addWidget(bodyHost, 1);
}

// Inserting at index 0 puts the tabs above the content even when the content was set first. They
// are hidden before they join the column, because a layout shows new widgets of a visible parent
// unless they were hidden explicitly.
void ReportPageFrame::setTabs(QWidget *tabs)
{
    m_tabs = tabs;
    m_tabs->hide();
    m_column->insertWidget(0, tabs);
}

// Does nothing on a frame that was given no tabs.
void ReportPageFrame::setTabsShown(bool shown)
{
    if (m_tabs)
        m_tabs->setVisible(shown);
}

void ReportPageFrame::setContent(QWidget *content)
{
    // Read before the swap, since a scroll bar clamps its value whenever its range shrinks.
    const int scrolled = m_scroll->verticalScrollBar()->value();
    if (m_content) {
        // Hidden and taken out of the column at once, so the old content neither shows nor takes
        // up room beside the new while it waits to be deleted.
        m_content->hide();
        m_column->removeWidget(m_content);
        m_content->deleteLater();
    }
    m_content = content;
    m_column->addWidget(content, 1);
    m_scroll->verticalScrollBar()->setValue(scrolled);
}

void ReportPageFrame::setLoading(bool loading)
{
    m_bar->setRunning(loading);
}

void ReportPageFrame::setOverlaid(bool overlaid)
{
    m_overlay->setVisible(overlaid);
    // Siblings paint in stacking order, so raising it makes sure the overlay lies above the scroll
    // area.
    if (overlaid)
        m_overlay->raise();
}

void ReportPageFrame::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(kReportPageGround));
}

} // namespace oz
