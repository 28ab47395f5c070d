/*
 * Shows the actions open for a task as a bar with a note, two secondary buttons and one primary
 * button, plus a title line for a cancelled print. All the widgets are built once in the
 * constructor; render then reduces the facts it is given to an ActionBarContent and shows, hides
 * or relabels them to match. That content is kept in m_content, which the primary button's click
 * and the painting read later, so both follow the last render.
 */
#include "screens/task_panel/action_bar.h"

#include "components/toast/toast_clearance.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/action_primary_button.h"
#include "screens/task_panel/action_secondary_button.h"
#include "screens/task_panel/status_note.h"

#include <toolkit/layout/elided_line.h>

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
namespace {

// Side of the square icon in pixels; the title's text starts this far in, plus a gap.
constexpr int kWrapUpIcon = 14;

// The wrap-up form's first line: a block icon and its title in dark red, on one line.
class WrapUpTitle final : public QWidget
{
public:
    explicit WrapUpTitle(ScreenTheme theme) : m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("wrapUpTitle"));
        setAccessibleName(text());
        // A widget that paints itself has no size hint to offer the layout, so its height is fixed
        // here. The 14 px icon is centred in these 18, which leaves 2 px above and below it.
        setFixedHeight(18);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    static QString text() { return QStringLiteral("BILLING CANCELLED · WRAP UP THIS PRINT JOB"); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor ink = m_theme(colours::kDangerInk);
        paintPanelIcon(painter, PanelIcon::Blocked, QRectF(0, (height() - kWrapUpIcon) / 2.0, kWrapUpIcon, kWrapUpIcon), ink);
        QFont font = AppFonts::ui(10.5, 700);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
        painter.setFont(font);
        painter.setPen(ink);
        const int left = kWrapUpIcon + space::k6;
        tk::drawElidedLine(painter, QRectF(left, 0, width() - left, height()), Qt::AlignVCenter, text());
    }

private:
    ScreenTheme m_theme;
};

// Connects a click to an action that may be empty, which is checked at the click so that a caller
// can leave an action out. The connection ends when either the button or the context is destroyed.
void connectTap(QAbstractButton *button, QObject *context, std::function<void()> action)
{
    QObject::connect(button, &QAbstractButton::clicked, context, [action = std::move(action)] {
        if (action)
            action();
    });
}

} // namespace

// The parts take m_theme and not the theme parameter, which has been moved from by then, so
// m_theme must stay declared before them in the class. They start without a parent and pass to the
// bar when the row joins its column.
ActionBar::ActionBar(Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_wrapUpTitle(new WrapUpTitle(m_theme))
    , m_note(new StatusNote(m_theme))
    , m_moveBack(actionSecondaryButton(QStringLiteral("stageBackButton"), PanelIcon::Undo, QStringLiteral("Move back to an earlier stage"),
                                       m_theme))
    , m_stopPrinting(actionSecondaryButton(QStringLiteral("stopPrintingButton"), PanelIcon::Stop,
                                           QStringLiteral("Take it off the printer, back to Hand to Printing"), m_theme))
    , m_primary(actionPrimaryButton(m_theme))
{
    setObjectName(QStringLiteral("actionBar"));
    keepToastsClear(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // This label is set once for good, whereas render sets the one on the move-back button each
    // time the content changes.
    showSecondaryLabel(m_stopPrinting, QStringLiteral("Stop printing"));
    connectTap(m_moveBack, this, std::move(actions.moveBack));
    connectTap(m_stopPrinting, this, std::move(actions.stopPrinting));
    // One button finishes a cancelled print in the wrap-up form and moves the task on otherwise.
    connect(m_primary, &QAbstractButton::clicked, this,
            [this, advance = std::move(actions.advance), complete = std::move(actions.printingComplete)] {
                // The form is read at the click and not when connecting, so the button does what
                // the bar shows at that moment.
                const std::function<void()> &action = m_content.form == ActionBarForm::wrapUp ? complete : advance;
                if (action)
                    action();
            });
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(space::k8);
    // The note and the primary button have equal stretch and share the spare width. A hidden
    // widget takes no room, so either one gets all of it when the other is hidden.
    row->addWidget(m_note, 1);
    row->addWidget(m_moveBack);
    row->addWidget(m_stopPrinting);
    row->addWidget(m_primary, 1);
    auto *column = new QVBoxLayout(this);
    // On a phone the window has no safe area below the bar to keep clear: the margins stand.
    column->setContentsMargins(space::k16, space::k12, space::k16, space::k12);
    column->setSpacing(space::k8);
    column->addWidget(m_wrapUpTitle);
    column->addLayout(row);
}

void ActionBar::render(const ActionBarFacts &facts)
{
    ActionBarContent content = actionBarContent(facts);
    // Equal content needs no work. The m_rendered flag lets the first call through even if its
    // content equals the default m_content; otherwise the widgets would stay as the constructor
    // left them.
    if (m_rendered && content == m_content)
        return;
    m_rendered = true;
    m_content = std::move(content);
    const bool wrapUp = m_content.form == ActionBarForm::wrapUp;
    m_wrapUpTitle->setVisible(wrapUp);
    m_note->setVisible(m_content.note.has_value());
    if (m_content.note)
        m_note->render(*m_content.note);
    m_moveBack->setVisible(m_content.moveBack != MoveBackButton::none);
    // Three cases: none hides the button, labelled shows it with its words, and any other value
    // shows it without them.
    showSecondaryLabel(m_moveBack, m_content.moveBack == MoveBackButton::labelled ? std::optional(QStringLiteral("Move back")) : std::nullopt);
    m_moveBack->setEnabled(!m_content.busy);
    m_stopPrinting->setVisible(m_content.stopPrinting);
    m_stopPrinting->setEnabled(!m_content.busy);
    m_primary->setVisible(m_content.primary.has_value());
    if (m_content.primary)
        showPrimaryAction(m_primary, *m_content.primary);
    // The background and top line depend on the form, so the bar itself is repainted along with
    // the changes to its children.
    update();
}

void ActionBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool wrapUp = m_content.form == ActionBarForm::wrapUp;
    painter.fillRect(rect(), m_theme(wrapUp ? colours::kDangerSoft : colours::kSurface));
    // Drawn after the background, which would otherwise cover this 1 px line along the top edge.
    painter.fillRect(QRect(0, 0, width(), 1), m_theme(wrapUp ? colours::kDangerTint : colours::kBorder));
}

} // namespace oz
