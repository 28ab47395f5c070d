/*
 * Builds the member home's body once and afterwards changes just what depends on the data. The
 * helpers make the framed parts, the pending-role banner and the empty state, and the constructor
 * stacks them with the heading, the count and the grid in one content widget inside the scroll
 * area. render() then sets the count, hands the grid a new set of cards and shows either the grid
 * or the empty state.
 */
#include "screens/viewer/member_home_body.h"

#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/slim_scroll_area.h"
#include "core/theme/theme_tokens.h"
#include "screens/viewer/member_home_projects.h"
#include "screens/viewer/viewer_project_card.h"
#include "screens/viewer/viewer_project_grid.h"

#include <toolkit/layout/layout.h>

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>

namespace oz {
namespace {

// Makes an empty frame with the rounded card look. The name serves as both object name and style
// selector: without the selector the border would also fall on the labels put inside. The lambda
// holds copies of the name and the theme, since it may run again after this function has returned.
QFrame *card(const QString &name, const ScreenTheme &theme)
{
    auto *frame = new QFrame;
    frame->setObjectName(name);
    keepStyleSheet(frame, [name, theme] {
        return QStringLiteral("#%1{background:%2;border:1px solid %3;border-radius:12px;}")
                   .arg(name, theme(colours::kSurface).name(), theme(colours::kBorder).name());
    });
    return frame;
}

// A label on a filled, rounded ground; one style sheet holds both, toned again with the theme.
// `frame` may name the border colour as %1: the text colour at 35 %.
QLabel *filledLabel(const QString &name, const QString &text, const QFont &font, const ScreenTheme &theme, QRgb colour,
                    QRgb background, const QString &frame)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    // The fixed policy holds the label to its size hint, so the filled ground hugs the text
    // instead of stretching with the row.
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    keepStyleSheet(label, [colour, background, frame, theme] {
        // A frame without %1 is appended untouched, as arg() on a string with no place marker logs
        // a warning. HexArgb is needed for the border, because a plain name() drops the alpha.
        return plainTextStyle(theme(colour)) + QStringLiteral("background:%1;").arg(theme(background).name())
               + (frame.contains(QLatin1String("%1")) ? frame.arg(faded(theme(colour), 0.35).name(QColor::HexArgb)) : frame);
    });
    return label;
}

// A filled label held to a square of `side`, with its one glyph centred; the fixed size overrides
// the one the text would ask for.
QLabel *tile(const QString &glyph, QRgb colour, QRgb background, int side, const ScreenTheme &theme)
{
    QLabel *label = filledLabel(QString(), glyph, AppFonts::ui(17, 700), theme, colour, background, QStringLiteral("border-radius:9px;"));
    label->setFixedSize(side, side);
    return label;
}

QWidget *pendingRoleBanner(const ScreenTheme &theme)
{
    QFrame *banner = card(QStringLiteral("pendingRoleBanner"), theme);
    auto *bar = new QFrame;
    // The bar's fixed height also sets the banner's least height: 72, and 74 with the margins of 1
    // above and below. Longer wrapped text can make the banner taller.
    bar->setFixedSize(4, 72);
    // The bar takes the raw warning colour, not the themed one, so a plain style sheet will do and
    // nothing has to tone it again.
    bar->setStyleSheet(QStringLiteral("background:%1;border:none;border-top-left-radius:2px;border-bottom-left-radius:2px;")
                           .arg(QColor::fromRgba(colours::kWarning).name()));
    auto *text = plainParagraph(QStringLiteral("pendingRoleText"),
                                QStringLiteral("Your account is active but you haven't been assigned a department role yet. An "
                                               "administrator will assign you shortly – you can review active projects below in the "
                                               "meantime."),
                                AppFonts::ui(12.5, 400), theme, colours::kInkMuted);
    QLabel *pill = filledLabel(QStringLiteral("pendingPill"), QStringLiteral("● Pending"), type::badge(), theme, colours::kWarning,
                               colours::kWarningSoft, QStringLiteral("border:1px solid %1;border-radius:10px;padding:3px 9px;"));
    using namespace tk::layout;
    Row{bar, Space{14}, tile(QStringLiteral("⋯"), colours::kWarning, colours::kWarningSoft, 38, theme), Space{14},
        Column{plainParagraph(QStringLiteral("pendingRoleTitle"), QStringLiteral("Role Assignment Pending"), AppFonts::ui(13.5, 700), theme,
                          colours::kInk),
               Space{3}, text},
        Space{14}, pill, Space{16}}
        .attachTo(banner);
    banner->layout()->setContentsMargins(1, 1, 1, 1);
    // Gaps count as items: bar 0, gap 1, tile 2, gap 3, text column 4. The column gets the spare
    // width, so the paragraph wraps there while the tile and the pill keep their sizes. An item
    // added before it moves the index, and layout() is null for an item that is not a layout.
    static_cast<QBoxLayout *>(banner->layout())->setStretchFactor(banner->layout()->itemAt(4)->layout(), 1);
    // The title is found by name among the banner's children, so this has to follow attachTo(),
    // which puts it there.
    banner->findChild<QLabel *>(QStringLiteral("pendingRoleTitle"))->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return banner;
}

QWidget *emptyState(const ScreenTheme &theme)
{
    QFrame *frame = card(QStringLiteral("memberEmptyState"), theme);
    using namespace tk::layout;
    Column{tile(QStringLiteral("▱"), colours::kInkFaint, colours::kSurfaceMuted, 44, theme), Space{12},
           plainLabel(QStringLiteral("emptyTitle"), QStringLiteral("No active projects"), AppFonts::ui(14, 700), theme, colours::kInk),
           Space{4},
           plainLabel(QStringLiteral("emptyText"), QStringLiteral("There are no projects in progress right now."), type::bodySmall(),
                      theme, colours::kInkMuted)}
        .attachTo(frame);
    frame->layout()->setContentsMargins(24, 36, 24, 36);
    // Centring the items one by one lets the tile and the two lines keep their own widths instead
    // of filling the frame.
    for (int i = 0; i < frame->layout()->count(); ++i)
        frame->layout()->itemAt(i)->setAlignment(Qt::AlignHCenter);
    return frame;
}

} // namespace

// The members are set up in the order the class declares them. m_theme must stay ahead of m_count
// and m_empty, which read it; the `theme` parameter has been moved from by then.
MemberHomeBody::MemberHomeBody(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_scroll(new QScrollArea)
    , m_count(filledLabel(QStringLiteral("activeCount"), QString(), AppFonts::ui(11.5, 700), m_theme, colours::kInkMuted,
                          colours::kSurfaceMuted, QStringLiteral("border-radius:9px;padding:1px 8px;")))
    , m_grid(new ViewerProjectGrid)
    , m_empty(emptyState(m_theme))
{
    setObjectName(QStringLiteral("memberBody"));
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("memberBodyContent"));
    content->setStyleSheet(QStringLiteral("#memberBodyContent{background:transparent;}"));
    using namespace tk::layout;
    // The grid and the empty state stand one after the other in the column, and render() hides one
    // of them. The closing stretch takes the height left over, so a short page stays at the top.
    Column{pendingRoleBanner(m_theme),
           Space{24},
           Row{plainLabel(QStringLiteral("activeHeading"), QStringLiteral("Active Projects"), AppFonts::ui(15, 700), m_theme, colours::kInk),
               Space{8}, m_count, stretch},
           Space{4},
           plainParagraph(QStringLiteral("activeLine"), QStringLiteral("Here's what's currently in progress across the workspace."),
                          type::bodySmall(), m_theme, colours::kInkMuted),
           Space{16},
           m_grid,
           m_empty,
           stretch}
        .attachTo(content);
    content->layout()->setContentsMargins(24, 24, 24, 32);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Lets the area resize the content to its viewport. Without it the content would keep its own
    // size and the paragraphs would not wrap to the window.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    seeThroughScrollArea(m_scroll);
    m_scroll->setWidget(content);
    Column{noMargin, m_scroll}.attachTo(this);
}

// Replaces the cards as a whole on each call; no card is updated in place. The full task list is
// scanned once per shown project, so 10 projects and 500 tasks make 5000 comparisons.
void MemberHomeBody::render(const std::vector<ProjectRow> &shown, const std::vector<TaskRow> &tasks)
{
    m_count->setText(QString::number(shown.size()));
    std::vector<QWidget *> cards;
    // The cards are made without a parent and handed over to the grid together. A card gets its
    // project's completed tasks as well as the open ones.
    for (const ProjectRow &project : shown)
        cards.push_back(new ViewerProjectCard(project, tasksOfProject(tasks, project->id()), m_theme));
    m_grid->setCards(std::move(cards));
    // Both switches read the same list, so exactly one of the two is set visible.
    m_grid->setVisible(!shown.empty());
    m_empty->setVisible(shown.empty());
}

} // namespace oz
