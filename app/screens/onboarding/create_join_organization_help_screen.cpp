/*
 * Explains the ways to begin, one row per entry of a constant table, above a button that returns
 * to the previous route. The constructor builds a scrollable column of limited width and centres
 * it horizontally. resizeEvent completes the layout, as the scroll area's geometry, the column's
 * width and the two spacer heights all depend on the window's size. The page colour is painted by
 * the screen itself and shows through the transparent scroll area.
 */
#include "screens/onboarding/create_join_organization_help_screen.h"

#include "components/icon_view.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "core/theme/theme_tokens.h"
#include "screens/onboarding/onboarding_page.h"

#include <toolkit/layout/layout.h>
#include <toolkit/navigation/navigator.h>

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz {

namespace {

constexpr int kSidePadding = 40;
constexpr int kBlockGap = 30;
constexpr int kHelpIconSide = 42;
constexpr int kMaxTextWidth = 720;

struct Explanation {
    const char *objectName;
    AppIcon icon;
    const char *title;
    const char *description;
};

// The rows appear in this order. The texts are read with fromLatin1, so characters outside Latin-1
// would come out wrong.
constexpr Explanation kExplanations[] = {
    {"createExplanation", AppIcon::Building, "Create An Organization",
     "Create an organization and invite your team members to collaborate on projects"},
    {"joinExplanation", AppIcon::People, "Join An Organization",
     "Join an existing organization using an invitation link or code"},
    {"decideLaterExplanation", AppIcon::Compass, "Decide later",
     "Explore the app with a sample company. You can still join or create your own organization later."},
};

QWidget *explanationRow(const Explanation &explanation, const ScreenTheme &theme)
{
    auto *row = new QWidget;
    row->setObjectName(QString::fromLatin1(explanation.objectName));
    QLabel *title = plainParagraph(QStringLiteral("title"), QString::fromLatin1(explanation.title), AppFonts::ui(20, 500),
                                   theme, colours::kInk);
    QLabel *description = plainParagraph(QStringLiteral("description"), QString::fromLatin1(explanation.description),
                                         type::body(), theme, colours::kInkMuted);
    using namespace tk::layout;
    // The stretch under the icon keeps it at the top of the row when the description wraps over
    // several lines.
    Row{noMargin, Spacing{18}, Column{new IconView(explanation.icon, kHelpIconSide, colours::kPrimary, theme), stretch},
        Column{noMargin, Spacing{6}, title, description}}
        .attachTo(row);
    return row;
}

} // namespace

CreateJoinOrganizationHelpScreen::CreateJoinOrganizationHelpScreen(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_scroll(new QScrollArea(this))
    , m_content(new QWidget)
    , m_topGap(new QWidget)
    , m_bottomGap(new QWidget)
{
    setObjectName(QStringLiteral("createJoinOrganizationHelpScreen"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    // The column is never made wider than the screen, so long text wraps and only vertical
    // scrolling is offered.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The second selector reaches the viewport's child, the centring widget, so that it does not
    // cover the page colour.
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));

    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(kSidePadding, 0, kSidePadding, kSidePadding);
    column->setSpacing(kBlockGap);
    // The gaps are empty widgets rather than layout spacing, so that resizeEvent can change their
    // heights later.
    column->addWidget(m_topGap);
    column->addWidget(brandHeader(m_theme, kHelpIconSide));
    for (const Explanation &explanation : kExplanations)
        column->addWidget(explanationRow(explanation, m_theme));
    column->addWidget(m_bottomGap);
    auto *getStarted = new RoleButton(QStringLiteral("getStartedButton"), QStringLiteral("Get Started"), ButtonRole::primary, m_theme);
    getStarted->setButtonSize(ButtonSize::large);
    column->addWidget(getStarted);
    connect(getStarted, &QAbstractButton::clicked, this, [this] {
        // Outside a navigator the button does nothing.
        if (tk::Navigator *navigator = tk::Navigator::of(this))
            navigator->pop();
    });

    auto *centre = new QWidget;
    using namespace tk::layout;
    // Stretches on both sides centre the column once it has reached its greatest width, and the
    // one below keeps it at the top of a tall window.
    Column{noMargin, Row{stretch, m_content, stretch}, stretch}.attachTo(centre);
    m_scroll->setWidget(centre);
}

void CreateJoinOrganizationHelpScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

void CreateJoinOrganizationHelpScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The scroll area is in no layout, so it follows the window only through this call.
    m_scroll->setGeometry(rect());
    // The layout's spacing already stands between blocks; the gaps add what the window's height asks.
    m_topGap->setFixedHeight(qMax(0, height() / 30 - kBlockGap));
    // At a height of 1200 the top gap is 40 - 30 = 10 and the bottom one 100 - 30 = 70. At 600 the
    // top would be 20 - 30 = -10, which qMax raises to 0, and the bottom is 20.
    m_bottomGap->setFixedHeight(qMax(0, height() / 12 - kBlockGap));
    // The limit includes the side padding: a window 1000 wide gives a column of 720 with 640 for
    // text, one 400 wide gives 400 with 320.
    m_content->setFixedWidth(qMin(kMaxTextWidth, width()));
}

} // namespace oz
