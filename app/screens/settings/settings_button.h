#pragma once
// The settings page's button: 32 high in one of four styles, an optional icon before the
// label, a spinner in its place while loading. Without an action it does nothing and is drawn
// at half opacity, except while loading, when it keeps its full look with the spinner.
#include "components/form_kit/form_icon.h"
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>
#include <optional>

class QGraphicsOpacityEffect;
class QVariantAnimation;

namespace oz {
class RoleButton;
}

namespace oz::settings {

enum class ButtonStyle { primary, outline, danger, ghostDanger };

class Button final : public QWidget
{
    Q_OBJECT

public:
    Button(const QString &objectName, const QString &label, std::optional<KitIcon> icon, std::function<void()> action,
           ButtonStyle style, ScreenTheme theme, QWidget *parent = nullptr);

    void setAction(std::function<void()> action);
    void setLoading(bool loading);
    void setLabel(const QString &label);
    [[nodiscard]] bool hasAction() const { return static_cast<bool>(m_action); }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] RoleButton *button() const { return m_button; }

private:
    void apply();

    RoleButton *m_button;
    QGraphicsOpacityEffect *m_opacity;
    QVariantAnimation *m_spin;
    std::optional<KitIcon> m_icon;
    std::function<void()> m_action;
    bool m_loading = false;
};

} // namespace oz::settings
