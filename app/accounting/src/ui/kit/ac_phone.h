#pragma once
// The one switch of the accounting module between its desktop and phone layouts: a window at
// most 700 logical pixels wide is a phone. Every adaptive control asks it through AcPhoneWatch,
// which tells the control again whenever its window crosses that width, so a page moves between
// its two arrangements as the window is resized.
//
//   m_watch = new AcPhoneWatch(this, [this](bool phone) { arrange(phone); });
#include <QMargins>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace oz::accounting {

inline constexpr qreal kAcPhoneMaxWidth = 700;

[[nodiscard]] bool isAcPhoneWidth(qreal width);
// Whether the window `context` is shown in is phone-wide.
[[nodiscard]] bool isAcPhone(const QWidget *context);
// The insets of a page: 16, 12, 16, 24 on a phone, else 24, 16, 24, 20.
[[nodiscard]] QMargins acPagePaddingOf(const QWidget *context);

// Calls `arrange(phone)` at once and again each time the window of `widget` crosses 700 wide,
// or the widget moves to a window on the other side. A child of `widget`.
class AcPhoneWatch final : public QObject
{
public:
    AcPhoneWatch(QWidget *widget, std::function<void(bool phone)> arrange);

    [[nodiscard]] bool isPhone() const { return m_phone; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void check();

    QWidget *m_widget;
    QPointer<QWidget> m_window;
    std::function<void(bool)> m_arrange;
    bool m_phone;
};

} // namespace oz::accounting
