#pragma once
// The toolbar's "Columns" pill: its count badge of the optional columns on, blue while the
// choice differs from the defaults, and the chevron that turns while the panel is open. A tap
// opens the "Manage Columns" panel in the window's overlay, under the pill's right end, fading
// and sliding in over 190 ms; a second tap, the panel's close button or a press anywhere
// outside it (which still reaches what lies there) closes it the same way. Toggling and
// resetting do not close it: the open panel shows each new choice. The panel goes with the pill.
#include "components/form_kit/colour_transition.h"
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QAbstractButton>
#include <QPointer>
#include <QStringList>

#include <functional>

class QVariantAnimation;

namespace oz {

class ColumnPickerPanel;

class ColumnPickerButton final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kFadeMs = 190;
    static constexpr int kColourMs = 130;
    static constexpr int kPanelGap = 6;

    struct Actions {
        std::function<void(const QString &id)> onToggle;
        std::function<void()> onReset;
    };
    struct Inputs {
        QStringList visible;
        bool singleProject = false;
        friend bool operator==(const Inputs &, const Inputs &) = default;
    };

    ColumnPickerButton(Actions actions, ScreenTheme theme, QWidget *parent = nullptr);
    ~ColumnPickerButton() override;

    void setInputs(const Inputs &inputs);
    [[nodiscard]] bool isOpen() const { return m_open; }
    // The badge's number (none shown at 0), and whether the set differs from the defaults.
    [[nodiscard]] int badgeCount() const { return int(m_inputs.visible.size()); }
    [[nodiscard]] bool customised() const;
    [[nodiscard]] QColor badgeFill() const;
    [[nodiscard]] QColor inkColour() const;
    [[nodiscard]] QSize sizeHint() const override;

    void open();
    void close();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void onProgress(qreal progress);
    void removePanel();

    Actions m_actions;
    ScreenTheme m_theme;
    Inputs m_inputs;
    bool m_open = false;
    QPointer<ColumnPickerPanel> m_panel;
    QVariantAnimation *m_motion;
    qreal m_progress = 0;
    HoverFlag m_hover;
    ColourTransition m_fill;
    ColourTransition m_border;
    ColourTransition m_ink;
};

} // namespace oz
