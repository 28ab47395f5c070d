#pragma once
// The frame of one settings section and its save bar. Desktop: a header bar 56 high with the
// title and the subtitle (cut with an ellipsis), the children in a scrolling column at most 680
// wide at the top left, and the save bar at the bottom, its height animated over 160 ms as it
// comes and goes. Compact: no header bar (the pushed page carries the title); the subtitle
// opens the column.
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>
#include <vector>

class QScrollArea;
class QVariantAnimation;

namespace oz::settings {

class Button;

// An amber dot, "Unsaved changes", "Discard" and "Save changes" (its spinner while saving);
// while saving neither button has an action.
class SaveBar final : public QWidget
{
public:
    SaveBar(std::function<void()> discard, std::function<void()> save, bool compact, ScreenTheme theme, QWidget *parent = nullptr);

    void setSaving(bool saving);
    [[nodiscard]] bool saving() const { return m_saving; }
    [[nodiscard]] Button *discardButton() const { return m_discard; }
    [[nodiscard]] Button *saveButton() const { return m_save; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<void()> m_onDiscard;
    std::function<void()> m_onSave;
    ScreenTheme m_theme;
    Button *m_discard;
    Button *m_save;
    bool m_saving = false;
};

class SectionShell final : public QWidget
{
public:
    static constexpr int kHeaderHeight = 56;
    static constexpr int kSaveBarHeight = 56;
    static constexpr int kColumnWidth = 680;
    static constexpr int kSaveBarMs = 160;

    SectionShell(const QString &title, const QString &subtitle, const std::vector<QWidget *> &children, bool compact,
                 ScreenTheme theme, QWidget *parent = nullptr);

    // The section's save bar, hidden until shown; the shell owns it.
    void setSaveBar(SaveBar *bar);
    // Brings the bar in or takes it away, animated.
    void showSaveBar(bool shown);
    [[nodiscard]] bool saveBarShown() const { return m_barShown; }
    [[nodiscard]] SaveBar *saveBar() const { return m_bar; }
    [[nodiscard]] QScrollArea *scrollArea() const { return m_scroll; }
    [[nodiscard]] bool compact() const { return m_compact; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    bool m_compact;
    QScrollArea *m_scroll;
    QWidget *m_barHolder;
    SaveBar *m_bar = nullptr;
    QVariantAnimation *m_barMotion;
    bool m_barShown = false;
};

} // namespace oz::settings
