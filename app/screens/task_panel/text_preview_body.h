#pragma once
// The body of a text file's preview: one fetch of the text, started when the body is first
// shown; a spinner in a 200-point strip while it runs; "Couldn't load file preview" there when
// it fails for any reason; else the whole text, selectable, in a monospace face on a light grey
// ground, scrolling vertically.
#include "components/screen_theme.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>

class QLabel;
class QTextEdit;

namespace oz {

class ProgressRing;

class TextPreviewBody final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPlaceholderHeight = 200;

    using FetchText = std::function<QCoro::Task<QString>(QString url)>;
    TextPreviewBody(QString url, FetchText fetch, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] bool isLoading() const { return !m_started || m_loading; }
    // The text shown, or the failure's line.
    [[nodiscard]] QString shownText() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCoro::Task<> fetch();
    void showFailure();

    QString m_url;
    FetchText m_fetch;
    ScreenTheme m_theme;
    ProgressRing *m_ring;
    QLabel *m_failure;
    QTextEdit *m_text;
    bool m_started = false;
    bool m_loading = false;
};

} // namespace oz
