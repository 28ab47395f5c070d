#pragma once
// The preview of a task file: a white rounded dialog, 420 to 900 points wide and at most 700
// high, 48 points from the window's edges, over a black veil of 75 % that closes it when
// clicked. Its header holds the file's name, "Save to…" and "Close"; a thin divider parts it
// from the body, an image's or a text's (ImagePreviewBody, TextPreviewBody), which takes the
// remaining height. Escape closes it too.
#include "components/screen_theme.h"
#include "core/models/task_attachment.h"

#include <toolkit/async/future.h>

#include <QWidget>

#include <any>
#include <functional>

namespace oz {

class AttachmentPreview final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMinWidth = 420;
    static constexpr int kMaxWidth = 900;
    static constexpr int kMaxHeight = 700;
    static constexpr int kWindowInset = 48;

    // `save` runs on each "Save to…"; `close` closes the dialog.
    AttachmentPreview(const TaskAttachment &attachment, QWidget *body, std::function<void()> save, std::function<void()> close,
                      ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] QWidget *body() const { return m_body; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void()> m_close;
    ScreenTheme m_theme;
    QWidget *m_header;
    QWidget *m_body;
};

// Shows the preview above the navigator of `context`; completes when it closes.
tk::Future<std::any> showAttachmentPreview(const QWidget *context, const TaskAttachment &attachment, QWidget *body,
                                           std::function<void()> save);

} // namespace oz
