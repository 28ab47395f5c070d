#pragma once
// The body of a text file's preview: it follows the preview holder's load of the text from the
// moment it is first shown; a spinner in a 200-point strip while the load runs; "Couldn't load
// file preview" there when it fails for any reason; else the whole text, selectable, in a
// monospace face on a light grey ground, scrolling vertically.
#include "components/screen_theme.h"
#include "screens/task_panel/follow_preview.h"

#include <QWidget>

#include <optional>

class QLabel;
class QTextEdit;

namespace oz {

class ProgressRing;

class TextPreviewBody final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPlaceholderHeight = 200;

    TextPreviewBody(QString url, FollowPreview<QString> follow, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // Not shown yet, or the text still on its way.
    [[nodiscard]] bool isLoading() const { return !m_answer || m_answer->isLoading(); }
    // The text shown, or the failure's line.
    [[nodiscard]] QString shownText() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void render(const tk::AsyncValue<QString> &answer);

    QString m_url;
    FollowPreview<QString> m_follow;
    ScreenTheme m_theme;
    ProgressRing *m_ring;
    QLabel *m_failure;
    QTextEdit *m_text;
    std::optional<tk::AsyncValue<QString>> m_answer; // none until first shown
};

} // namespace oz
