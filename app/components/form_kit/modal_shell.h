#pragma once
// The frame of the production side's creation dialogs ("New Task", "New Project"): a header
// with the accent tile, title, subtitle and close button, the dialog's own column of fields,
// and a footer with "Cancel" and the submit button. The dialog owns its values and decides
// what submitting does and when it may: without onSubmit the submit button is grey and inert.
// As a desktop dialog: Tab walks the fields and buttons in order, Enter submits (a multi-line
// input keeps its Enter), Escape closes.
//
//   auto *shell = new ModalShell({.icon = FormIcon::Plus, .accent = colours::kPrimary,
//                                 .title = QStringLiteral("New Project"), .subtitle = ...,
//                                 .submitLabel = QStringLiteral("Create Project"),
//                                 .onClose = [navigator] { navigator->pop(); }, .body = fields});
//   shell->setOnSubmit(canSubmit ? [this] { submit(); } : std::function<void()>());
#include "components/form_kit/form_icon.h"
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>

namespace oz {

class RoleButton;

struct ModalShellParams {
    KitIcon icon = FormIcon::Plus;
    QRgb accent = 0;
    QString title;
    QString subtitle;
    QString submitLabel;
    std::function<void()> onClose;
    std::function<void()> onSubmit; // empty: the submit button is inert
    QWidget *body = nullptr;        // taken over
};

class ModalShell final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 500;
    static constexpr int kShadowMargin = 16;

    explicit ModalShell(ModalShellParams params, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void setOnSubmit(std::function<void()> onSubmit);
    [[nodiscard]] RoleButton *submitButton() const { return m_submit; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    class AccentTile;

    ModalShellParams m_params;
    ScreenTheme m_theme;
    RoleButton *m_submit;
    QWidget *m_footer;
};

} // namespace oz
