/*
 * Asks what should happen to a print job when its billing is cancelled, and gives the answer as a
 * future. confirmCancelBillingWhilePrinting picks a dialog or a bottom sheet by the navigator's
 * width, builds a CancelBillingPanel to match and shows it. The buttons, Escape and the sheet's
 * dismissal callback meet in answerWith, which lets one answer through; that answer pops the route
 * and so completes the future. An empty answer means that billing stays as it is.
 */
#include "screens/task_panel/cancel_billing_dialog.h"

#include "components/desktop_width_hint.h"
#include "components/form_kit/dialog_close_button.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/compact_width.h"
#include "screens/task_panel/draggable_sheet.h"
#include "screens/task_panel/panel_icons.h"
#include "screens/task_panel/task_question_header.h"

#include <toolkit/navigation/navigator.h>
#include <toolkit/navigation/typed_routes.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

namespace oz {
namespace {

constexpr int kCancelBillingPadding = space::k20;
constexpr int kCancelBillingRadius = radius::k16;
constexpr int kCancelBillingInset = space::k24;
constexpr int kPrinterOffTileSide = 40;
constexpr int kCancelBillingButtonHeight = 40;
// Used twice: as the visible title and as the accessible name of the barrier behind the question.
const QString kCancelBillingTitle = QStringLiteral("Cancelling billing stops this print job");

// A square red-tinted tile with the crossed-out printer.
class PrinterOffTile final : public QWidget
{
public:
    explicit PrinterOffTile(ScreenTheme theme) : m_theme(std::move(theme)) { setFixedSize(kPrinterOffTileSide, kPrinterOffTileSide); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kDangerTint));
        painter.drawRoundedRect(QRectF(rect()), radius::k10, radius::k10);
        // Ten points off each side leave a 20 point icon in the 40 point tile.
        paintPanelIcon(painter, PanelIcon::PrinterOff, QRectF(rect()).adjusted(10, 10, -10, -10), m_theme(colours::kDanger));
    }

private:
    ScreenTheme m_theme;
};

// The light grey note with its information icon.
class NoteBox final : public QWidget
{
public:
    NoteBox(const QString &text, ScreenTheme theme) : m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("cancelBillingNote"));
        auto *row = new QHBoxLayout(this);
        // The icon is painted, not a widget, so the layout knows nothing of it: the left margin
        // keeps its width and a gap free. Change it together with the rectangle in paintEvent.
        row->setContentsMargins(space::k12 + kIconSide + space::k8, space::k10, space::k12, space::k10);
        row->addWidget(plainParagraph(QStringLiteral("cancelBillingNoteText"), text, AppFonts::ui(12.5, 400), m_theme,
                                      colours::kInkMuted));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kSurfaceMuted));
        painter.drawRoundedRect(QRectF(rect()), radius::k10, radius::k10);
        paintPanelIcon(painter, PanelIcon::Info, QRectF(space::k12, space::k10 + 1, kIconSide, kIconSide), m_theme(colours::kInkMuted));
    }

private:
    static constexpr int kIconSide = 16;
    ScreenTheme m_theme;
};

QLabel *explanation(const std::optional<QString> &nickname, const ScreenTheme &theme)
{
    // The nickname is the server's text: escaped, then set in semi-bold.
    const QString printer = nickname ? nickname->toHtmlEscaped() : QStringLiteral("its printer");
    auto *label = new QLabel(QStringLiteral("This task is printing on <span style=\"font-weight:600\">%1</span>. A task stays in "
                                            "Printing for as long as it’s on a printer, so cancelling its billing takes it off "
                                            "the printer and back to Hand to Printing.")
                                 .arg(printer));
    label->setObjectName(QStringLiteral("cancelBillingExplanation"));
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setFont(AppFonts::ui(13.5, 400));
    // The theme is captured by value, so the function does not hang on the caller's reference once
    // this call is over.
    keepStyleSheet(label, [theme] { return plainTextStyle(theme(colours::kInkSoft)); });
    return label;
}

} // namespace

// Builds the parts common to both forms first, then lays out the buttons for the sheet or the
// dialog. `compact` is fixed for the panel's life, so a window resized while the question is open
// does not rearrange it.
CancelBillingPanel::CancelBillingPanel(const Task &task, std::optional<QString> printerNickname, bool compact,
                                       std::function<void(std::optional<CancelPrintingChoice>)> answer, ScreenTheme theme,
                                       QWidget *parent)
    : QWidget(parent)
    , m_compact(compact)
    , m_answer(std::move(answer))
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("cancelBillingPanel"));
    // Lets Tab or a click on the panel's own ground give it the focus, where keyPressEvent can
    // hear Escape.
    setFocusPolicy(Qt::StrongFocus);
    // Only the dialog is capped; in the sheet the panel may grow as wide as the sheet.
    if (!compact)
        setMaximumWidth(kDialogMaxWidth);

    auto *title = plainParagraph(QStringLiteral("cancelBillingTitle"), kCancelBillingTitle, AppFonts::ui(15, 700), m_theme, colours::kInk);
    QHBoxLayout *header = taskQuestionHeader(new PrinterOffTile(m_theme), title, task, QStringLiteral("cancelBillingTask"), m_theme);
    // The sheet has no close button in its header; the "Keep billing as it is" button further down
    // gives the same empty answer.
    if (!compact) {
        auto *closeButton = dialogCloseButton([this] { answerWith(std::nullopt); }, m_theme);
        closeButton->setObjectName(QStringLiteral("keepBillingClose"));
        closeButton->setToolTip(QStringLiteral("Keep billing as it is"));
        header->addWidget(closeButton, 0, Qt::AlignTop);
    }

    auto *stop = new RoleButton(QStringLiteral("stopPrintingButton"), QStringLiteral("Cancel billing & stop printing"),
                                ButtonRole::destructive, m_theme);
    stop->setKitIcon(AppIcon::Stop);
    auto *finish = new RoleButton(QStringLiteral("letItFinishButton"), QStringLiteral("No, let it finish"), ButtonRole::outlined, m_theme);
    // Connected before the layouts part, so both forms answer alike and differ only in size and
    // order.
    connect(stop, &QAbstractButton::clicked, this, [this] { answerWith(CancelPrintingChoice::stopPrinting); });
    connect(finish, &QAbstractButton::clicked, this, [this] { answerWith(CancelPrintingChoice::letItFinish); });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kCancelBillingPadding, compact ? 0 : kCancelBillingPadding, kCancelBillingPadding, kCancelBillingPadding);
    column->setSpacing(space::k16);
    column->addLayout(header);
    column->addWidget(explanation(printerNickname, m_theme));
    column->addWidget(new NoteBox(QStringLiteral("Let it finish to cancel the billing but keep the job printing. It can then only "
                                                 "be finished or stopped."),
                                  m_theme));
    if (compact) {
        // Stacked at the sheet's width, the stop first, then the quiet way out.
        auto *keep = new RoleButton(QStringLiteral("keepBillingButton"), QStringLiteral("Keep billing as it is"), ButtonRole::text, m_theme);
        keep->setFixedHeight(38); // a tap target as high as a medium button, below the two large ones
        connect(keep, &QAbstractButton::clicked, this, [this] { answerWith(std::nullopt); });
        auto *actions = new QVBoxLayout;
        actions->setSpacing(space::k8);
        for (RoleButton *button : {stop, finish}) {
            button->setButtonSize(ButtonSize::large);
            button->setFullWidth(true);
            actions->addWidget(button);
        }
        actions->addWidget(keep, 0, Qt::AlignHCenter);
        column->addLayout(actions);
    } else {
        auto *actions = new QHBoxLayout;
        actions->setSpacing(space::k8);
        actions->addStretch(1);
        // The other way round than in the sheet: the stretch pushes both to the trailing edge,
        // with the stop last.
        for (RoleButton *button : {finish, stop}) {
            button->setFixedHeight(kCancelBillingButtonHeight);
            actions->addWidget(button);
        }
        column->addLayout(actions);
    }
}

void CancelBillingPanel::answerWith(std::optional<CancelPrintingChoice> choice)
{
    // One answer per question: a second would close what lies under it.
    if (!m_answer)
        return;
    // The callback is taken out before it runs. Popping the route may bring the sheet's dismissal
    // callback back into answerWith, which then finds m_answer empty and returns. The local copy
    // also keeps the function alive should the call destroy the panel.
    const auto answer = std::exchange(m_answer, {});
    answer(choice);
}

QSize CancelBillingPanel::sizeHint() const
{
    // The paragraphs wrap, so the height depends on the width; the dialog's hint is therefore
    // worked out at its full width, while the sheet sets the width itself.
    return m_compact ? QWidget::sizeHint() : sizeHintAtWidth(*this, kDialogMaxWidth);
}

void CancelBillingPanel::paintEvent(QPaintEvent *)
{
    if (m_compact)
        return; // the sheet's ground shows through
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    // Inset by half a point so that the one-point border is not cut off at the widget's edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCancelBillingRadius, kCancelBillingRadius);
}

void CancelBillingPanel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape counts as keeping the billing. Returning without the base class leaves the event
        // accepted, so it does not travel on to a parent that might act on it as well; other keys
        // do.
        answerWith(std::nullopt);
        return;
    }
    QWidget::keyPressEvent(event);
}

tk::Future<std::optional<CancelPrintingChoice>> confirmCancelBillingWhilePrinting(const QWidget *context, const Task &task,
                                                                                  std::optional<QString> printerNickname)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    // Thrown straight to the caller, before anything is built, and not through the future.
    if (!navigator)
        throw std::logic_error("confirmCancelBillingWhilePrinting needs a view shown in a navigator");
    const ScreenTheme theme = ScreenTheme::current();
    // Measured on the navigator the question appears in, which can be narrower than the window.
    const bool compact = isCompactWidth(navigator->width());
    // The answer can come after the navigator is gone; the guarded pointer turns it into nothing.
    QPointer<tk::Navigator> shownIn(navigator);
    auto answer = [shownIn](std::optional<CancelPrintingChoice> choice) {
        if (!shownIn)
            return;
        // The two choices travel as the route's result. Keeping the billing pops without one, so
        // the caller can tell it from "let it finish", which does cancel the billing.
        if (choice)
            shownIn->pop(*choice);
        else
            shownIn->pop();
    };
    auto *panel = new CancelBillingPanel(task, std::move(printerNickname), compact, answer, theme);
    const tk::PopupOptions options{.name = QStringLiteral("cancelBillingQuestion"), .barrier = {.accessibleName = kCancelBillingTitle}};
    // Both forms give a future of std::any, so the typed result below serves either.
    tk::Future<std::any> shown = compact
        ? navigator->showBottomSheet(new DraggableSheet(panel, [panel = QPointer(panel)] {
              // Dismissing the sheet goes through the panel instead of popping directly, so the
              // rule of one answer holds here too. The guarded pointer covers a panel that is
              // already destroyed.
              if (panel)
                  panel->answerWith(std::nullopt);
          }, theme), options)
        : navigator->showDialog(panel, options, QMargins(kCancelBillingInset, kCancelBillingInset, kCancelBillingInset, kCancelBillingInset));
    // Done after showing, once the panel has its place in the navigator; with the focus elsewhere,
    // Escape would not reach its keyPressEvent.
    panel->setFocus();
    return tk::typedResult<CancelPrintingChoice>(std::move(shown));
}

} // namespace oz
