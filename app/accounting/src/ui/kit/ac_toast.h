#pragma once
// The accounting module's toast: one dark card near the bottom of the window, a green bar and a
// check for a success (3 s), a red bar and an exclamation for an error (6 s), gone by itself on
// the toolkit clock; the pointer does not hold it. A new toast replaces the one on show.
//
//   showAcToast(this, QStringLiteral("Account saved"));
//   showAcToast(this, error.message(), true);
#include <toolkit/async/timer.h>

#include <QString>
#include <QWidget>

#include <chrono>

class QLabel;

namespace oz::accounting {

inline constexpr std::chrono::milliseconds kAcToastSuccess{3000};
inline constexpr std::chrono::milliseconds kAcToastError{6000};

class AcToast final : public QWidget
{
    Q_OBJECT
public:
    AcToast(const QString &message, bool error, QWidget *parent = nullptr);

    [[nodiscard]] bool isError() const { return m_error; }
    [[nodiscard]] QString message() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_error;
    QLabel *m_message;
    tk::Timer m_life;
};

// Shows the toast over the window `context` is in; nothing when it is in no page stack.
void showAcToast(const QWidget *context, const QString &message, bool error = false);

// The toast on show, or nullptr.
[[nodiscard]] AcToast *shownAcToast();

} // namespace oz::accounting
