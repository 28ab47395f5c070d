#pragma once
// The "Manage Columns" panel the column picker floats under its button, 300 points wide and at
// most 520 high: the columns always shown (locked), the project column the filter manages, the
// four optional columns with their switches, and a footer with "Reset to defaults" (live only
// while the choice differs from the defaults) and the count of optional columns on. It shows the
// set its owner last handed it; a switch or a row reports its column, and toggling never closes
// the panel.
#include "components/screen_theme.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QAbstractButton;

namespace oz {

class ColumnPickerPanel final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 300;
    static constexpr int kMaxHeight = 520;
    static constexpr int kShadowMargin = 14;

    struct Actions {
        std::function<void(const QString &id)> onToggle;
        std::function<void()> onReset;
        std::function<void()> onClose;
    };

    ColumnPickerPanel(QStringList visible, bool singleProject, Actions actions, ScreenTheme theme, QWidget *parent = nullptr);

    void setVisibleSet(const QStringList &visible);
    [[nodiscard]] const QStringList &visibleSet() const { return m_visible; }
    [[nodiscard]] bool singleProject() const { return m_singleProject; }
    // "2/4 optional".
    [[nodiscard]] QString optionalCount() const;
    [[nodiscard]] QAbstractButton *resetLink() const { return m_reset; }
    [[nodiscard]] QAbstractButton *closeButton() const { return m_close; }
    // The card inside the room kept for its shadow.
    [[nodiscard]] QRect cardRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *buildBody();

    QStringList m_visible;
    bool m_singleProject;
    Actions m_actions;
    ScreenTheme m_theme;
    QAbstractButton *m_reset = nullptr;
    QAbstractButton *m_close = nullptr;
    QWidget *m_count = nullptr;
    std::vector<QAbstractButton *> m_toggles;
};

} // namespace oz
