#pragma once
// The frame of every accounting dialog and the ways to show one. A dialog opens on the
// application's page stack over a navy scrim (a click on it closes the dialog without a result),
// yet its content is built with the Ref of the module it was asked from, so it reads the
// module's providers. The frame: a header with the title, an optional subtitle and a close
// cross; the body, which scrolls when it is taller than the room left (at most 760 in all, 24
// from the window's edges); and, only when there are actions, a footer holding them at the right,
// with a leading action (a Delete) standing apart at its left.
//
//   const std::optional<QString> id = co_await tk::guarded(this, showAcDialog<QString>(this, [](tk::Ref ref) {
//       return new ContactDialog(std::move(ref));   // an AcDialog; closeAcDialog(this, id) when saved
//   }));
#include <toolkit/async/future.h>
#include <toolkit/navigation/typed_routes.h>
#include <toolkit/state/ref.h>

#include <QWidget>

#include <any>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace oz::accounting {

inline constexpr int kAcDialogMaxHeight = 760;

struct AcDialogParts {
    QString title;
    QString subtitle;              // none when empty
    QWidget *body = nullptr;       // owned by the dialog
    std::vector<QWidget *> actions; // the footer's buttons, left to right; owned by the dialog
    QWidget *leadingAction = nullptr; // at the footer's left, a gap before `actions`; owned by the dialog
    int width = 520;               // the widest the dialog gets
};

class AcDialog final : public QWidget
{
    Q_OBJECT
public:
    explicit AcDialog(AcDialogParts parts, QWidget *parent = nullptr);

    [[nodiscard]] QScrollArea *bodyScroll() const { return m_scroll; }
    // Null without actions: there is no footer then.
    [[nodiscard]] QWidget *footer() const { return m_footer; }
    [[nodiscard]] QWidget *header() const { return m_header; }
    // For a dialog whose record arrives after it opened.
    void setTitle(const QString &title);
    void setSubtitle(const QString &subtitle);
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString subtitle() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    [[nodiscard]] QRect cardRect() const;

    int m_width;
    QWidget *m_header;
    QScrollArea *m_scroll;
    QWidget *m_footer = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_subtitle = nullptr;
    QVBoxLayout *m_titles = nullptr;
};

// Shows the content that `build` makes with the module's Ref. Completes with what the dialog was
// closed with (closeAcDialog), or an empty value for the cross, the scrim or Escape. Throws
// std::logic_error when `context` is in no page stack or no module.
tk::Future<std::any> showAcDialog(const QWidget *context, const std::function<QWidget *(tk::Ref)> &build);
// The same for content that needs nothing of the module.
tk::Future<std::any> showAcDialog(const QWidget *context, QWidget *content);

template<typename T>
[[nodiscard]] tk::Future<std::optional<T>> showAcDialog(const QWidget *context, const std::function<QWidget *(tk::Ref)> &build)
{
    return tk::typedResult<T>(showAcDialog(context, build));
}

// Closes the dialog `inside` is part of with `result`.
void closeAcDialog(const QWidget *inside, std::any result = {});

} // namespace oz::accounting
