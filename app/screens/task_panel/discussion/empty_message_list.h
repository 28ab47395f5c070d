#pragma once
// The discussion list of a task without messages: a light blue tile with a chat bubble, "No
// messages yet" and "Start the conversation below", centred. It fades in and rises from a
// tenth of its height below over 600 ms each time it is shown.
#include "components/screen_theme.h"

#include <QWidget>

class QVariantAnimation;

namespace oz {

class EmptyMessageList final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kAppearMs = 600;
    static inline const QString kTitle = QStringLiteral("No messages yet");
    static inline const QString kHint = QStringLiteral("Start the conversation below");

    explicit EmptyMessageList(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] qreal appearance() const { return m_appearance; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    ScreenTheme m_theme;
    QVariantAnimation *m_appear;
    qreal m_appearance = 0;
};

} // namespace oz
