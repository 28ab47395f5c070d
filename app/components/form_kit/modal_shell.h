#pragma once
// The frame of the kit's dialogs, in the look of the part of the application that opens them:
// a header with the title, an optional subtitle and the close button (the creation dialogs add
// their accent tile), the dialog's own body, and a footer with the actions at its right. The
// body grows with its content up to the room the window leaves, then scrolls under a header and
// footer that stay in place; a body that grows or shrinks later (a warning shown, a list loaded)
// resizes the dialog with it. Without actions there is no footer at all.
//
// The creation dialogs ("New Task", "New Project") give a submit label: their footer is then
// "Cancel" and the submit button, which stays grey and inert without onSubmit. The dialog owns its
// values and decides what submitting does and when it may. As a desktop dialog: Tab walks the
// fields and buttons in order, Enter presses the focused button or submits (a multi-line input
// keeps its Enter), Escape closes.
//
//   auto *shell = new ModalShell({.icon = FormIcon::Plus, .accent = colours::kPrimary,
//                                 .title = QStringLiteral("New Project"), .subtitle = ...,
//                                 .submitLabel = QStringLiteral("Create Project"),
//                                 .onClose = [navigator] { navigator->pop(); }, .body = fields});
//   shell->setOnSubmit(canSubmit ? [this] { submit(); } : std::function<void()>());
#include "components/form_kit/form_icon.h"
#include "components/look_colour.h"
#include "components/screen_theme.h"

#include <QFont>
#include <QMargins>
#include <QPointF>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace oz {

class RoleButton;

// How a modal frame looks: its card, the room around its parts, its type and colours.
struct ModalShellStyle {
    int radius;
    int shadowMargin;                // room around the card for its shadow
    LookColour shadow;
    QPointF shadowOffset;
    int shadowBlur;
    int shadowSpread;
    LookColour surface;
    LookColour border;
    bool borderInLight;              // the light look frames the card too, not only the dark one
    std::optional<LookColour> footerGround; // the footer's own ground; none: the card's
    bool ruleUnderHeader;
    LookColour rule;
    QMargins headerMargins;
    QMargins bodyMargins;
    QMargins footerMargins;
    int titleGap;                    // between the title and the subtitle
    int actionGap;                   // between neighbouring actions
    QFont titleFont;
    QFont subtitleFont;
    LookColour titleInk;
    LookColour subtitleInk;
    std::optional<int> maxHeight = std::nullopt; // of the card; none: the window's room

    // The look of the production screens' dialogs.
    [[nodiscard]] static ModalShellStyle creation();
};

struct ModalShellParams {
    std::optional<KitIcon> icon; // the header's accent tile; none: no tile
    QRgb accent = 0;
    QString title;
    QString subtitle;            // none when empty
    QString submitLabel;         // given: the footer is "Cancel" and this submit button
    std::function<void()> onClose;
    std::function<void()> onSubmit; // empty: the submit button is inert
    QWidget *body = nullptr;        // taken over
    std::vector<QWidget *> actions; // without a submit label: the footer's buttons, left to right, at its right; taken over
    QWidget *leadingAction = nullptr; // at the footer's left, apart from the others (a Delete); taken over
    int width = 500;                  // of the card, at most: narrower in a narrow window
    ModalShellStyle style = ModalShellStyle::creation();
};

class ModalShell final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 500;
    static constexpr int kShadowMargin = 16; // the creation look's room around the card for its shadow

    explicit ModalShell(ModalShellParams params, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void setOnSubmit(std::function<void()> onSubmit);
    void setOnClose(std::function<void()> onClose);
    // Null without a submit label.
    [[nodiscard]] RoleButton *submitButton() const { return m_submit; }

    // For a dialog whose record arrives after it opened.
    void setTitle(const QString &title);
    void setSubtitle(const QString &subtitle);
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString subtitle() const;

    [[nodiscard]] QWidget *header() const { return m_header; }
    [[nodiscard]] QScrollArea *bodyScroll() const { return m_scroll; }
    // Null without actions: there is no footer then.
    [[nodiscard]] QWidget *footer() const { return m_footer; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    class AccentTile;
    class Rule;

    [[nodiscard]] QWidget *buildHeader();
    [[nodiscard]] QWidget *buildFooter();
    [[nodiscard]] QRectF cardRect() const;
    void close();

    ModalShellParams m_params;
    const ModalShellStyle &m_style = m_params.style;
    ScreenTheme m_theme;
    RoleButton *m_submit = nullptr;
    QWidget *m_header = nullptr;
    QWidget *m_closeButton = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_footer = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_subtitle = nullptr;
    QVBoxLayout *m_titles = nullptr;
};

} // namespace oz
