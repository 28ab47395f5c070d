#pragma once
// The foot of the discussion sheet, under a thin rule: the message field ("Write a message…",
// one line high at first, growing with its text to four lines, then scrolling; Return breaks
// the line, no key sends) and the send button beside its bottom edge, enabled while the text
// holds more than blanks and no post is out. A click on it reports `send`.
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>

class QPlainTextEdit;

namespace oz {

class RoleButton;

class ComposeBar final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxLines = 4;
    static inline const QString kHint = QStringLiteral("Write a message…");

    explicit ComposeBar(std::function<void()> send, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] QString text() const;
    void setText(const QString &text);
    void setSending(bool sending);
    [[nodiscard]] bool hasText() const { return m_hasText; }
    [[nodiscard]] bool isSending() const { return m_sending; }

    [[nodiscard]] QPlainTextEdit *field() const { return m_field; }
    [[nodiscard]] RoleButton *sendButton() const { return m_send; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void onTextChanged();
    void fitField();

    ScreenTheme m_theme;
    QPlainTextEdit *m_field;
    RoleButton *m_send;
    bool m_hasText = false;
    bool m_sending = false;
};

} // namespace oz
