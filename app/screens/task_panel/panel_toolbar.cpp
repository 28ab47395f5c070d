/*
 * Lays out the panel's top row and connects each control's click to one of the callbacks given at
 * construction. render() then pushes the facts of the current task into the controls: it swaps
 * close for back, shows or hides the project crumb, and updates the reference and the discussion
 * button. The stored project serves both as the answer of project() and as the record of what the
 * crumb last received.
 */
#include "screens/task_panel/panel_toolbar.h"

#include "components/form_kit/icon_button.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/copyable_id.h"
#include "screens/task_panel/delete_button.h"
#include "screens/task_panel/discussion_button.h"
#include "screens/task_panel/panel_icons.h"

#include <toolkit/layout/elided_line.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QSysInfo>

namespace oz {
namespace {

constexpr int kCrumbDot = 8;
constexpr int kCrumbChevron = 12;

// The phone-width way back: a 40 × 44 target with the platform's back mark.
class BackControl final : public QAbstractButton
{
public:
    explicit BackControl(ScreenTheme theme) : m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("panelBack"));
        setAccessibleName(QStringLiteral("Back"));
        setFixedSize(40, 44);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Apple's platforms draw a chevron, the others an arrow.
        const QString platform = QSysInfo::productType();
        const bool apple = platform == QLatin1String("macos") || platform == QLatin1String("ios");
        // The 24-unit mark is centred in the 40 × 44 target: (40 - 24) / 2 = 8 and (44 - 24) / 2 =
        // 10.
        paintPanelIcon(painter, apple ? PanelIcon::BackChevron : PanelIcon::BackArrow, QRectF(8, 10, 24, 24), m_theme(colours::kInk));
    }

private:
    ScreenTheme m_theme;
};

// The project part of the breadcrumb: dot, name cut with an ellipsis, and a small chevron.
class ProjectCrumb final : public QWidget
{
public:
    explicit ProjectCrumb(ScreenTheme theme) : m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("projectCrumb"));
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // Room for the dot, the chevron and the three gaps, with nothing left for the name; a
        // tight row can squeeze the name away entirely but not the marks.
        setMinimumWidth(kCrumbDot + kCrumbChevron + 3 * space::k6);
    }

    void render(const PanelToolbar::Breadcrumb &project)
    {
        m_project = project;
        setAccessibleName(project.name);
        updateGeometry();
        update();
    }

    [[nodiscard]] QSize sizeHint() const override
    {
        // The same sum as the minimum width plus the uncut name. paintEvent() subtracts those
        // parts again, so at this width the name gets exactly its full measure.
        return {kCrumbDot + 3 * space::k6 + kCrumbChevron + tk::wholeLineWidth(font(), m_project.name), 20};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal centre = height() / 2.0;
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_project.colour);
        painter.drawEllipse(QRectF(0, centre - kCrumbDot / 2.0, kCrumbDot, kCrumbDot));
        const int left = kCrumbDot + space::k6;
        const int nameRoom = width() - left - space::k6 - kCrumbChevron - space::k6;
        painter.setFont(font());
        painter.setPen(m_theme(colours::kInkMuted));
        // The returned text is what was really drawn, so the chevron sits right behind a shortened
        // name and not at the far end of its room.
        const QString shown = tk::drawElidedLine(painter, QRectF(left, 0, nameRoom, height()), Qt::AlignVCenter, m_project.name);
        const int shownWidth = painter.fontMetrics().horizontalAdvance(shown);
        paintPanelIcon(painter, PanelIcon::ChevronRight, QRectF(left + shownWidth + space::k6, centre - kCrumbChevron / 2.0, kCrumbChevron, kCrumbChevron),
                       m_theme(colours::kInkFaint));
    }

private:
    ScreenTheme m_theme;
    PanelToolbar::Breadcrumb m_project;
};

} // namespace

// The controls are created without a parent; adding them to the row below makes them children of
// the toolbar. m_theme is declared first, so it is ready when they are built from it.
PanelToolbar::PanelToolbar(Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_close(iconSquareButton<IconSquare{.side = 28, .radius = 6, .iconSide = 15, .ink = colours::kInkMuted, .litInk = colours::kInk,
                                          .litFill = colours::kSurfaceMuted, .frame = colours::kBorder}>(QStringLiteral("panelClose"),
                                                                                                         FormIcon::Close, m_theme))
    , m_back(new BackControl(m_theme))
    , m_crumb(new ProjectCrumb(m_theme))
    , m_id(new CopyableId({}, m_theme))
    , m_discussion(new DiscussionButton(m_theme))
    , m_delete(deleteTaskButton(m_theme))
{
    setObjectName(QStringLiteral("panelToolbar"));
    setFixedHeight(kHeight);
    m_close->setToolTip(QStringLiteral("Close"));
    m_close->setAccessibleName(QStringLiteral("Close"));
    // Set on the widget because the crumb uses font() both to measure and to paint; the two must
    // agree for the name to fit.
    m_crumb->setFont(AppFonts::ui(12.5, 500));
    // `control` must really be a QAbstractButton, as the cast is unchecked. An empty callback is
    // allowed and makes the tap do nothing.
    const auto tapped = [this](QWidget *control, std::function<void()> action) {
        connect(static_cast<QAbstractButton *>(control), &QAbstractButton::clicked, this, [action = std::move(action)] {
            if (action)
                action();
        });
    };
    // Close and back share one callback, so it is copied here and the others are moved.
    tapped(m_close, actions.close);
    tapped(m_back, actions.close);
    tapped(m_id, std::move(actions.copyId));
    tapped(m_discussion, std::move(actions.openDiscussion));
    tapped(m_delete, std::move(actions.deleteTask));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(space::k12, 0, space::k12, 0);
    row->setSpacing(space::k8);
    row->addWidget(m_back);
    row->addWidget(m_close);
    row->addWidget(m_crumb, 0);
    row->addWidget(m_id);
    row->addStretch(1);
    row->addWidget(m_discussion);
    row->addWidget(m_delete);
    // Until the first render() the bar stands in its wide form, with the close button and no
    // project.
    m_back->hide();
    m_crumb->hide();
}

void PanelToolbar::render(int taskId, std::optional<Breadcrumb> project, bool compact, int unreadCount)
{
    // Exactly one of the two is shown, so there is one way out of the panel in either mode.
    m_back->setVisible(compact);
    m_close->setVisible(!compact);
    m_crumb->setVisible(project.has_value());
    // Compared with the previous project, so this must come before m_project is replaced. A task
    // without a project resets m_project, and the next project is then rendered again even if it
    // is the same as before.
    if (project && project != m_project)
        static_cast<ProjectCrumb *>(m_crumb)->render(*project);
    m_project = std::move(project);
    m_id->setText(QStringLiteral("TASK-") + QString::number(taskId));
    m_discussion->render(unreadCount, compact);
}

} // namespace oz
