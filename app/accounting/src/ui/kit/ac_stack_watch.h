#pragma once
// When a row of a fixed-width pane and its detail stands its two parts one above the other: on a
// phone, and on a desktop while the row is too narrow to leave the detail `kAcDetailLeast`
// beside the pane. Tells the row at once and again each time that changes, as the window or the
// room beside the navigation pane is resized.
//
//   new AcStackWatch(row, kPaneWidth + space::k16 + kAcDetailLeast, [box](bool stacked) { … });
#include <QObject>

#include <functional>

class QWidget;

namespace oz::accounting {

class AcPhoneWatch;

// The least width a detail keeps beside its pane before the two stack.
inline constexpr int kAcDetailLeast = 560;

class AcStackWatch final : public QObject
{
public:
    // A child of `row`; `least` is the row's least width side by side.
    AcStackWatch(QWidget *row, int least, std::function<void(bool stacked)> arrange);

    [[nodiscard]] bool isStacked() const { return m_stacked; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] bool wantsStacked() const;
    void check();

    QWidget *m_row;
    int m_least;
    std::function<void(bool)> m_arrange;
    AcPhoneWatch *m_phone = nullptr;
    bool m_stacked = false;
};

} // namespace oz::accounting
