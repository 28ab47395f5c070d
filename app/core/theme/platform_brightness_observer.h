#pragma once
// Hands every change of the platform's light or dark setting to AppTheme::refresh() for as long
// as it lives; the root view owns one. Qt 6.4 has no colour-scheme signal: a platform theme
// change that alters the platform palette reaches the application object (and top-level
// windows, but no other widget) as QEvent::ApplicationPaletteChange, so that is what it
// watches. A widget's own setPalette() or setStyleSheet() sends only PaletteChange and
// StyleChange to that widget, so re-theming the root cannot feed back into this.
#include <QObject>

namespace oz {

class PlatformBrightnessObserver final : public QObject
{
public:
    explicit PlatformBrightnessObserver(QObject *parent = nullptr);
    ~PlatformBrightnessObserver() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace oz
