#pragma once
// The Discussion section's card on the Overview: the newest message of the task the window
// holds (avatar, "You" or the author, its age such as "5m ago", and the text in at most two
// lines), or "No messages yet" and "Start the discussion for this task" when the window holds
// none, or a pulsing placeholder while the window loads anything. An "Open" pill stands at the
// right. The whole card is one button: a click reports `open`. It shows what it is given; the
// panel hands it the window's facts as they change.
#include "components/screen_theme.h"
#include "core/models/message.h"
#include "core/wire/date_time.h"

#include <QAbstractButton>
#include <QStringList>

#include <functional>
#include <optional>

class QVariantAnimation;

namespace oz {

class DiscussionPreviewStrip final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kPulseMs = 1400;
    static constexpr int kHeight = 62;
    static inline const QString kEmptyTitle = QStringLiteral("No messages yet");
    static inline const QString kEmptyHint = QStringLiteral("Start the discussion for this task");

    enum class Content { loading, empty, message };

    struct Facts {
        bool loading = false; // the task's recent messages are on their way
        std::optional<Message> newest;
        std::optional<QString> signedInUserId;
        DateTime now;
    };

    explicit DiscussionPreviewStrip(std::function<void()> open, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(Facts facts);

    [[nodiscard]] Content content() const;
    // What the message preview shows: its author label, age and lines of text.
    [[nodiscard]] QString authorLabel() const;
    [[nodiscard]] QString ageText() const;
    [[nodiscard]] QStringList shownLines() const;

    [[nodiscard]] QSize sizeHint() const override { return {320, kHeight}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    [[nodiscard]] QRectF textColumn() const;
    void paintMessage(QPainter &painter, const Message &message);
    void paintEmpty(QPainter &painter);
    void paintLoading(QPainter &painter);
    void paintOpenChevron(QPainter &painter);

    ScreenTheme m_theme;
    Facts m_facts;
    QVariantAnimation *m_pulse;
    qreal m_shimmer = 0;
    bool m_hovered = false;
};

} // namespace oz
