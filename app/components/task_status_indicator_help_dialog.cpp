/*
 * Builds a fixed help dialog out of small painted panels and hands it to the navigator. The
 * constructor stacks a header above a scroll area holding the introduction, one panel per status,
 * an example card and the confirm button. The static show creates the dialog and gives it focus,
 * which lets Escape reach it. The cross, the button and Escape end in the same private close,
 * which goes back to the navigator. The size hint measures the header and body that the
 * constructor laid out, so it depends on that order.
 */
#include "components/task_status_indicator_help_dialog.h"

#include "components/app_icon.h"
#include "components/desktop_width_hint.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/status_circle.h"
#include "components/toast/toast_icon.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/navigation/navigator.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz {
namespace {

// Fixed colours: the help reads the same in both looks.
const ScreenTheme kHelpLook{};
// Three of these colours are written again as hex text in the style sheets below (#64748B, #F8FAFC
// and #E2E8F0), so a change here has to be made there too.
constexpr QRgb kHelpSlate = 0xFF64748B;
constexpr QRgb kHelpLightSlate = 0xFF94A3B8;
constexpr QRgb kHelpPanel = 0xFFF8FAFC;
constexpr QRgb kHelpBorder = 0xFFE2E8F0;

// The texts are read as Latin-1, so characters outside that set would come out wrong. The name
// also becomes part of the panel's object name.
struct HelpIndicator {
    StatusCircleLook circle;
    const char *name;
    const char *description;
};

// The bar is half the diameter wide and 3 high, so a circle of 44 gets a 22 by 3 bar, and the
// corner radius of 1.5 rounds its ends fully. With markSide left at 0, a check or exclamation mark
// gets a box of 22 as well.
StatusCircleLook helpCircle(QRgb fill, StatusMark mark, int diameter)
{
    return {.diameter = diameter, .fill = fill, .mark = mark, .bar = QSizeF(diameter / 2.0, 3), .barRadius = 1.5};
}

// Pass wrap for text that may need several lines; otherwise it becomes a one-line label.
QLabel *helpText(const QString &name, const QString &value, const QFont &font, QRgb colour, bool wrap = false)
{
    return wrap ? plainParagraph(name, value, font, kHelpLook, colour) : plainLineLabel(name, value, font, kHelpLook, colour);
}

// A light rounded panel, or a white card with a grey border.
class HelpPanel final : public QWidget
{
public:
    explicit HelpPanel(bool card) : m_card(card) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(m_card ? QPen(QColor::fromRgba(kHelpBorder), 1) : Qt::NoPen);
        painter.setBrush(QColor::fromRgba(m_card ? colours::kSurface : kHelpPanel));
        // Inset by half a pixel so the card's 1-pixel frame is not cut at the edge. The panel
        // variant has no pen but uses the same shape.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k12, radius::k12);
    }

private:
    bool m_card;
};

QWidget *indicatorItem(const HelpIndicator &indicator)
{
    auto *panel = new HelpPanel(false);
    panel->setObjectName(QStringLiteral("indicator:") + QString::fromLatin1(indicator.name));
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(space::k12, space::k12, space::k12, space::k12);
    row->setSpacing(space::k12);
    row->addWidget(new StatusCircle(indicator.circle, kHelpLook));
    auto *lines = new QVBoxLayout;
    lines->setSpacing(space::k2);
    lines->addWidget(helpText(QStringLiteral("indicatorName"), QString::fromLatin1(indicator.name), AppFonts::ui(15, 600), colours::kInk));
    lines->addWidget(helpText(QStringLiteral("indicatorDescription"), QString::fromLatin1(indicator.description), AppFonts::ui(13, 400), kHelpSlate, true));
    // The stretch gives the texts all the width the circle leaves, which is what the description
    // wraps to.
    row->addLayout(lines, 1);
    return panel;
}

// A mock-up with fixed texts, tied to no real job. Its circle is 40 across, against 44 in the list
// above it, but has the same fill and mark as "In Progress".
QWidget *exampleCard()
{
    auto *card = new HelpPanel(true);
    card->setObjectName(QStringLiteral("exampleJobCard"));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(space::k12, space::k12, space::k12, space::k12);
    row->setSpacing(space::k12);
    row->addWidget(new StatusCircle(helpCircle(colours::kWarning, StatusMark::bar, 40), kHelpLook));
    auto *lines = new QVBoxLayout;
    lines->setSpacing(space::k2);
    lines->addWidget(helpText(QStringLiteral("exampleName"), QStringLiteral("Large format printing"), AppFonts::ui(15, 600), colours::kInk));
    auto *person = new QHBoxLayout;
    person->setSpacing(space::k4);
    auto *icon = new QLabel;
    icon->setPixmap(appIcon(AppIcon::Person, QColor::fromRgba(kHelpLightSlate), 14).pixmap(14, 14));
    person->addWidget(icon);
    person->addWidget(helpText(QStringLiteral("exampleAssignee"), QStringLiteral("Marvek"), type::caption(), kHelpLightSlate));
    // Takes up the spare width so the icon and name stay together on the left.
    person->addStretch();
    lines->addLayout(person);
    row->addLayout(lines, 1);
    QLabel *chip = helpText(QStringLiteral("exampleStage"), QStringLiteral("Production"), type::label(), kHelpSlate);
    chip->setContentsMargins(space::k8, space::k4, space::k8, space::k4);
    // Setting a sheet replaces any the label had before, so the text colour is given again here.
    chip->setStyleSheet(QStringLiteral("background: #F1F5F9; border-radius: 8px; color: #64748B;"));
    row->addWidget(chip);
    return card;
}

class HelpInfoTile final : public QWidget
{
public:
    HelpInfoTile() { setFixedSize(40, 40); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(faded(QColor::fromRgba(colours::kPrimary), 0.10));
        painter.drawRoundedRect(QRectF(rect()), radius::k10, radius::k10);
        // The inset of 9 on each side leaves a 22 by 22 box for the icon in the 40 by 40 tile.
        paintToastIcon(painter, ToastIcon::infoCircle, QRectF(rect()).adjusted(9, 9, -9, -9), QColor::fromRgba(colours::kPrimary));
    }
};

} // namespace

TaskStatusIndicatorDialog::TaskStatusIndicatorDialog(QWidget *parent)
    : QWidget(parent)
    , m_scroll(new QScrollArea)
    , m_close(new RoleButton(QStringLiteral("closeButton"), QString(), ButtonRole::ghost, kHelpLook))
    , m_gotIt(new RoleButton(QStringLiteral("gotItButton"), QStringLiteral("Got it"), ButtonRole::primary, kHelpLook))
{
    setObjectName(QStringLiteral("taskStatusIndicatorDialog"));
    setMaximumWidth(kMaxWidth);
    // Lets the dialog itself hold the focus, which show gives it and keyPressEvent relies on.
    setFocusPolicy(Qt::StrongFocus);
    m_close->setKitIcon(AppIcon::Cross);
    m_close->setRound(true);
    m_close->setToolTip(QStringLiteral("Close"));
    m_gotIt->setButtonSize(ButtonSize::large);
    m_gotIt->setFullWidth(true);
    // This is the class's own close, which hides QWidget::close, so a click goes through the
    // navigator instead of merely hiding the widget.
    connect(m_close, &QAbstractButton::clicked, this, &TaskStatusIndicatorDialog::close);
    connect(m_gotIt, &QAbstractButton::clicked, this, &TaskStatusIndicatorDialog::close);

    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("header"));
    header->setAttribute(Qt::WA_StyledBackground);
    // The #header selector keeps the fill and the rounded corners off the labels and the button
    // inside. Only the top corners are rounded, because the scroll area continues below.
    header->setStyleSheet(QStringLiteral("#header { background: #F8FAFC; border-top-left-radius: 16px; border-top-right-radius: 16px; }"));
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(space::k20, space::k16, space::k16, space::k16);
    headerRow->setSpacing(space::k12);
    headerRow->addWidget(new HelpInfoTile);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(space::k2);
    titles->addWidget(helpText(QStringLiteral("title"), QStringLiteral("Status Indicators"), AppFonts::ui(18, 700), colours::kInk));
    titles->addWidget(helpText(QStringLiteral("subtitle"), QStringLiteral("Understanding job statuses"), type::bodySmall(), kHelpSlate));
    headerRow->addLayout(titles, 1);
    headerRow->addWidget(m_close, 0, Qt::AlignTop);

    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("body"));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(space::k20, space::k16, space::k20, space::k20);
    column->setSpacing(space::k12);
    column->addWidget(helpText(QStringLiteral("introduction"),
                           QStringLiteral("Each job has a status indicator that shows its current state. Here's what each status means:"),
                           type::body(), kHelpSlate, true));
    const HelpIndicator indicators[] = {
        {helpCircle(colours::kPrimary, StatusMark::check, 44), "Completed", "Job has been successfully completed and verified"},
        {helpCircle(colours::kWarning, StatusMark::bar, 44), "In Progress", "Job is currently being worked on"},
        {helpCircle(colours::kDanger, StatusMark::exclamation, 44), "Has Issues", "Job encountered problems that need attention"},
        {helpCircle(kHelpBorder, StatusMark::none, 44), "Pending", "Job is waiting to be started or is scheduled"},
    };
    // The panels appear in array order.
    for (const HelpIndicator &indicator : indicators)
        column->addWidget(indicatorItem(indicator));
    auto *divider = new QWidget;
    divider->setFixedHeight(1);
    divider->setAttribute(Qt::WA_StyledBackground);
    divider->setStyleSheet(QStringLiteral("background: #E2E8F0;"));
    column->addSpacing(space::k4);
    column->addWidget(divider);
    column->addWidget(helpText(QStringLiteral("exampleHeading"), QStringLiteral("Example Job Card"), AppFonts::ui(15, 600), colours::kInk));
    column->addWidget(exampleCard());
    column->addSpacing(space::k4);
    column->addWidget(m_gotIt);

    m_scroll->setObjectName(QStringLiteral("helpScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The body follows the viewport's width, so its paragraphs wrap and only vertical scrolling is
    // needed.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    body->setAutoFillBackground(false);
    // The body's layout is complete by now; Qt wants it set before the widget goes into the scroll
    // area.
    m_scroll->setWidget(body);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The header stays outside the scroll area, so the title and cross remain in view while the
    // body scrolls. sizeHint reads the header as layout item 0, so it must be added first.
    outer->addWidget(header);
    outer->addWidget(m_scroll, 1);
}

// Hides QWidget::show, which takes no argument. Does nothing when no navigator is found for the
// context.
void TaskStatusIndicatorDialog::show(const QWidget *context)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator)
        return;
    auto *dialog = new TaskStatusIndicatorDialog;
    (void)navigator->showDialog(dialog, {.name = QStringLiteral("taskStatusIndicatorDialog"), .barrier = {.accessibleName = QStringLiteral("Status Indicators")}});
    // Focus comes after the dialog has been handed over; without it, Escape would go to whichever
    // widget had the focus.
    dialog->setFocus();
}

QSize TaskStatusIndicatorDialog::sizeHint() const
{
    // The whole content at the desktop width; a lower window makes it scroll.
    const QWidget *body = m_scroll->widget();
    // The body holds wrapping text, so its height is asked for at the full 500 width. A header of
    // 80 and a body of 620 would give 700, unless the layout's own hint at that width is larger.
    const int height = layout()->itemAt(0)->widget()->sizeHint().height() + body->heightForWidth(kMaxWidth);
    return {kMaxWidth, std::max(height, sizeHintAtWidth(*this, kMaxWidth).height())};
}

// Paints the rounded ground; the header then draws its own fill over the top.
void TaskStatusIndicatorDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(colours::kSurface));
    painter.drawRoundedRect(QRectF(rect()), radius::k16, radius::k16);
}

void TaskStatusIndicatorDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Returning here keeps the key from the base class, which would pass it on to the parent.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TaskStatusIndicatorDialog::close()
{
    // The navigator is looked up afresh from the dialog itself; if there is none, nothing happens.
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        navigator->popIfTop(this);
}

} // namespace oz
