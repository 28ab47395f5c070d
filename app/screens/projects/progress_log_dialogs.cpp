/*
 * Builds three dialogs from one class. Each show function describes its dialog in a DialogLook and
 * passes it, with an optional body and an action, to showProgressDialog(), which shows it through
 * the navigator found from the context. ProgressDialog stacks a header band, the body and two
 * buttons; both buttons close it, the action button after running its action. Typed text leaves
 * through callbacks: the report dialog reads its field once, when its button is pressed, while the
 * edit dialog passes the text on at each change.
 */
#include "screens/projects/progress_log_dialogs.h"

#include "components/form_kit/modal_field.h"
#include "components/form_kit/modal_textarea.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/projects/dialog_card.h"
#include "screens/projects/icon_disc.h"
#include "screens/projects/project_icons.h"

#include <toolkit/navigation/navigator.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTextCursor>
#include <QVBoxLayout>

namespace oz {
namespace {

// SVG path elements for IconDisc, which keeps only the pointer; being constants, they outlive the
// dialogs.
constexpr const char *kCheckCircle = R"(<path d="M12 3.5a8.5 8.5 0 1 0 0 17a8.5 8.5 0 1 0 0-17z"/><path d="M8 12.5l2.7 2.7L16 9.8"/>)";
constexpr const char *kPencil = R"(<path d="M4 20h4L19 9l-4-4L4 16z"/><path d="M13.5 6.5l4 4"/>)";

// What differs from one dialog to the next. The defaults describe a left-aligned dialog, 500 wide,
// with a primary button and no band colour, so callers name only what departs from them.
// Designated initialisers must follow the order of the fields here.
struct DialogLook {
    QString name;
    int width = 500;
    const char *icon = nullptr;
    QRgb accent = 0;
    QRgb iconDisc = 0;
    QRgb band = 0; // the header's ground; none without
    QString title;
    QString subtitle;
    bool centred = false;
    QString actionName;
    QString action;
    ButtonRole actionRole = ButtonRole::primary;
};

// The header's ground, rounded at the card's top.
class DialogBand final : public QWidget
{
public:
    DialogBand(QRgb colour, ScreenTheme theme) : m_colour(colour), m_theme(std::move(theme)) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Zero stands for no ground. The widget is still needed then, because it carries the
        // layout of the icon and titles.
        if (!m_colour)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(m_colour));
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), radius::k16, radius::k16);
        path.addRect(QRectF(0, height() / 2.0, width(), height() / 2.0));
        painter.drawPath(path.simplified());
    }

private:
    QRgb m_colour;
    ScreenTheme m_theme;
};

// The card shared by the three dialogs. The body may be null; otherwise the layout makes it a
// child of the dialog, which then owns it. `onAction` must hold a callable, as it is called
// without a check.
class ProgressDialog final : public DialogCard
{
public:
    ProgressDialog(const DialogLook &look, QWidget *body, std::function<void()> onAction, ScreenTheme theme)
        : DialogCard(look.width, std::move(theme))
    {
        // The theme parameter was moved into the base class, so everything from here on uses
        // m_theme.
        setObjectName(look.name);
        auto *disc = new IconDisc({.drawing = look.icon, .disc = look.iconDisc, .ink = look.accent, .side = 44, .inset = 10}, m_theme);
        QLabel *title = plainLabel(QStringLiteral("title"), look.title, AppFonts::ui(18, 700), m_theme, colours::kInk);
        QLabel *subtitle = plainParagraph(QStringLiteral("subtitle"), look.subtitle, type::bodySmall(), m_theme, colours::kInkMuted);
        auto *band = new DialogBand(look.band, m_theme);
        if (look.centred) {
            title->setAlignment(Qt::AlignCenter);
            subtitle->setAlignment(Qt::AlignCenter);
            auto *column = new QVBoxLayout(band);
            // No bottom margin here: the outer column's spacing already parts the titles from what
            // follows. The row layout below has equal margins above and below, so a coloured
            // ground reaches past its text on both sides.
            column->setContentsMargins(kPadding, kPadding, kPadding, 0);
            column->setSpacing(space::k10);
            column->addWidget(disc, 0, Qt::AlignHCenter);
            column->addWidget(title);
            column->addWidget(subtitle);
        } else {
            title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            auto *titles = new QVBoxLayout;
            titles->setSpacing(space::k2);
            titles->addWidget(title);
            titles->addWidget(subtitle);
            auto *row = new QHBoxLayout(band);
            row->setContentsMargins(kPadding, space::k20, kPadding, space::k20);
            row->setSpacing(space::k12);
            row->addWidget(disc);
            row->addLayout(titles, 1);
        }
        auto *cancel = new RoleButton(QStringLiteral("cancelButton"), QStringLiteral("Cancel"), ButtonRole::outlined, m_theme);
        auto *action = new RoleButton(look.actionName, look.action, look.actionRole, m_theme);
        // Only a primary button takes the dialog's accent, as "Resolve" does with kSuccess; the
        // destructive "Report" keeps the look of its role.
        if (look.actionRole == ButtonRole::primary)
            action->setAccent(look.accent);
        connect(cancel, &QAbstractButton::clicked, this, &ProgressDialog::dismiss);
        // The action runs before dismiss(), so that it can still read the fields of the dialog, as
        // the report action does.
        connect(action, &QAbstractButton::clicked, this, [this, onAction = std::move(onAction)] {
            onAction();
            dismiss();
        });
        auto *buttons = new QHBoxLayout;
        buttons->setSpacing(space::k12);
        // Equal stretches give both buttons the same share of the width.
        buttons->addWidget(cancel, 1);
        buttons->addWidget(action, 1);

        auto *column = new QVBoxLayout(this);
        // No margin at the top and sides, so the band reaches the card's edges; the inner column
        // brings its own side padding for the body and buttons.
        column->setContentsMargins(0, 0, 0, kPadding);
        column->setSpacing(space::k16);
        column->addWidget(band);
        auto *inner = new QVBoxLayout;
        inner->setContentsMargins(kPadding, 0, kPadding, 0);
        inner->setSpacing(space::k20);
        if (body)
            inner->addWidget(body);
        inner->addLayout(buttons);
        column->addLayout(inner);
    }

protected:
    // The action is finished by the time its click handler returns, so there is no waiting state
    // to report.
    [[nodiscard]] bool isBusy() const override { return false; }
};

// Takes ownership of `body` in either case: the dialog adopts it, or it is deleted here when there
// is no navigator.
void showProgressDialog(const QWidget *context, const DialogLook &look, QWidget *body, std::function<void()> onAction, ScreenTheme theme)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator) {
        // The body has no parent yet, so nothing else would free it.
        delete body;
        return;
    }
    auto *dialog = new ProgressDialog(look, body, std::move(onAction), std::move(theme));
    (void)navigator->showDialog(dialog, {.name = look.name, .barrier = {.accessibleName = look.title}});
    // A dialog with a text area is ready for typing at once; without one the dialog itself takes
    // the focus, so that key presses reach it.
    if (auto *field = dialog->findChild<ModalTextarea *>())
        field->setFocus();
    else
        dialog->setFocus();
}

ModalTextarea *fourLineField(const QString &hint, const ScreenTheme &theme)
{
    auto *field = new ModalTextarea(hint, theme);
    field->setVisibleLines(4);
    return field;
}

} // namespace

void showReportIssueDialog(const QWidget *context, std::function<void(QString)> onReport, ScreenTheme theme)
{
    // The field is made before `theme` is moved into the call below. The action keeps a plain
    // pointer to it, which holds because the field lives in the dialog and is read before the
    // dialog is dismissed. The text is handed over as typed, untrimmed and possibly empty.
    ModalTextarea *field = fourLineField(QStringLiteral("Describe the issue..."), theme);
    field->setObjectName(QStringLiteral("issueField"));
    showProgressDialog(context,
                       {.name = QStringLiteral("reportIssueDialog"),
                        .icon = projectIcons::kWarning,
                        .accent = colours::kDanger,
                        .iconDisc = colours::kDangerTint,
                        .band = colours::kDangerSoft,
                        .title = QStringLiteral("Report Issue"),
                        .subtitle = QStringLiteral("Describe the issue"),
                        .actionName = QStringLiteral("reportButton"),
                        .action = QStringLiteral("Report"),
                        .actionRole = ButtonRole::destructive},
                       field, [field, onReport = std::move(onReport)] { onReport(field->toPlainText()); }, std::move(theme));
}

// With no body, the dialog is only the header and the buttons. No band colour is given, so the
// header is left unpainted.
void showResolveIssueDialog(const QWidget *context, std::function<void()> onResolve, ScreenTheme theme)
{
    showProgressDialog(context,
                       {.name = QStringLiteral("resolveIssueDialog"),
                        .width = 400,
                        .icon = kCheckCircle,
                        .accent = colours::kSuccess,
                        .iconDisc = colours::kSuccessSoft,
                        .title = QStringLiteral("Mark as Resolved?"),
                        .subtitle = QStringLiteral("This will clear the issue status for this progress stage."),
                        .centred = true,
                        .actionName = QStringLiteral("resolveButton"),
                        .action = QStringLiteral("Resolve")},
                       nullptr, std::move(onResolve), std::move(theme));
}

// Each change has reached `onEdited` before a button is pressed, so closing with "Cancel" does not
// take the edits back. "Save" is given an empty lambda, not an empty function, because the dialog
// calls its action unchecked.
void showEditDetailsDialog(const QWidget *context, const QString &description, std::function<void(QString)> onEdited, ScreenTheme theme)
{
    ModalTextarea *field = fourLineField(QString(), theme);
    field->setObjectName(QStringLiteral("descriptionField"));
    field->setPlainText(description);
    field->moveCursor(QTextCursor::End);
    // Connected after the description is filled in, so that setting the first text is not reported
    // as an edit. The field is also the context, which ends the connection with it.
    QObject::connect(field, &ModalTextarea::textChanged, field, [field, onEdited = std::move(onEdited)] { onEdited(field->toPlainText()); });
    auto *labelled = new ModalField({.label = QStringLiteral("Description"), .child = field}, theme);
    // "Save" keeps what was typed, as every keystroke already did.
    showProgressDialog(context,
                       {.name = QStringLiteral("editDetailsDialog"),
                        .icon = kPencil,
                        .accent = colours::kPrimary,
                        .iconDisc = colours::kPrimaryTint,
                        .title = QStringLiteral("Edit Details"),
                        .subtitle = QStringLiteral("Update progress information"),
                        .actionName = QStringLiteral("saveButton"),
                        .action = QStringLiteral("Save")},
                       labelled, [] {}, std::move(theme));
}

} // namespace oz
