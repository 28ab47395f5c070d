#pragma once
// The kit's yes-or-no question: a small card with a title, a message and two buttons, shown as
// a dialog over the navigator of the asking view. Every screen that must ask before acting
// (delete, discard, sign out) asks through confirm() rather than building its own dialog.
//
//   QCoro::Task<> ProjectPage::deleteProject()
//   {
//       const bool sure = co_await tk::guarded(this, confirm(this, {.title = QStringLiteral("Delete project?"),
//                                                                    .message = m_project.name,
//                                                                    .confirmLabel = QStringLiteral("Delete"),
//                                                                    .destructive = true}));
//       if (sure)
//           m_ref.notifier(projectNotifierProvider).deleteProject(m_project.id);
//   }
#include "components/role_button.h"
#include "components/screen_theme.h"

#include <toolkit/async/future.h>

#include <QString>
#include <QWidget>

#include <any>
#include <functional>
#include <optional>
#include <vector>

namespace oz {

struct ConfirmRequest {
    QString title;
    QString message;
    QString confirmLabel = QStringLiteral("Confirm");
    QString cancelLabel = QStringLiteral("Cancel");
    // A third button between the two, for a question with two ways on ("Discard" beside "Save").
    std::optional<QString> otherLabel;
    // The confirm button in the danger colour, for what cannot be undone.
    bool destructive = false;
    // The confirm button's fill instead of the primary blue (an ARGB token read through the
    // theme), for a question about something that has a colour of its own, such as a stage.
    std::optional<QRgb> accent;
    // A line drawing before the title, in the danger colour when destructive.
    const char *titleIcon = nullptr;
    // The veil behind the card, when not the navigator's usual one.
    std::optional<QRgb> barrier;
};

class ConfirmDialog final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 400;

    explicit ConfirmDialog(ConfirmRequest request, ScreenTheme theme = {}, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

signals:
    // The user's answer: true for the confirm button, false for cancel.
    void answered(bool confirmed);
    // The third button.
    void otherChosen();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    ScreenTheme m_theme;
};

// The look of a question asked by a part of the application that keeps dialogs of its own (the
// accounting module): its buttons, its message, the frame around them and the page stack it shows
// on. The question itself, its buttons and answers, are the kit's.
struct ConfirmLook {
    // A button of the question in that part's style; `onPressed` answers.
    std::function<QAbstractButton *(const QString &label, ButtonRole role, std::function<void()> onPressed)> button;
    std::function<QWidget *(const QString &message)> message;
    // The dialog: the request's title over the message, the buttons left to right.
    std::function<QWidget *(const ConfirmRequest &request, QWidget *message, std::vector<QWidget *> buttons)> frame;
    // Shows the dialog; completes with what close() closed it with, or an empty value.
    std::function<tk::Future<std::any>(const QWidget *context, QWidget *dialog)> show;
    std::function<void(const QWidget *dialog, std::any result)> close;
};

// Asks over the navigator `context` is shown in. Completes with true when the user confirmed;
// false when they cancelled, pressed Escape or clicked beside the card. Throws
// std::logic_error when `context` is in no navigator.
[[nodiscard]] tk::Future<bool> confirm(const QWidget *context, ConfirmRequest request);

enum class ConfirmChoice { cancel, confirm, other };
// The same question with its third button (`otherLabel`) as an answer of its own.
[[nodiscard]] tk::Future<ConfirmChoice> ask(const QWidget *context, ConfirmRequest request);

// The same questions in `look`: the buttons answer as the kit's do, and whatever else closes
// the dialog (its cross, Escape, the veil) answers cancel.
[[nodiscard]] tk::Future<bool> confirm(const QWidget *context, ConfirmRequest request, const ConfirmLook &look);
[[nodiscard]] tk::Future<ConfirmChoice> ask(const QWidget *context, ConfirmRequest request, const ConfirmLook &look);

} // namespace oz
