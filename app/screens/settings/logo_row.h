#pragma once
// The company logo's row of Quotations & invoices: the preview and, beside it, the title, the
// note on what may be uploaded and, for administrators, "Upload logo" ("Replace" once there is
// a logo, "Uploading…" meanwhile) and "Remove" while there is a logo. Neither button acts while
// the logo changes. Redrawn in place, so the fetched image stays between changes.
#include "components/screen_theme.h"
#include "screens/settings/logo_preview.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace oz::settings {

class Button;

struct LogoRowState {
    // The logo's address to fetch, none when there is no logo.
    std::optional<QString> address;
    bool isAdmin = false;
    bool uploading = false;
    bool removing = false;
};

class LogoRow final : public QWidget
{
    Q_OBJECT

public:
    LogoRow(LogoPreview::FollowLogo follow, std::function<void()> pick, std::function<void()> remove, bool compact, ScreenTheme theme,
            QWidget *parent = nullptr);

    void render(const LogoRowState &state);
    [[nodiscard]] LogoPreview *preview() const { return m_preview; }
    [[nodiscard]] Button *uploadButton() const { return m_upload; }
    [[nodiscard]] Button *removeButton() const { return m_remove; }

private:
    std::function<void()> m_pick;
    std::function<void()> m_onRemove;
    LogoPreview *m_preview;
    QWidget *m_buttons;
    Button *m_upload;
    Button *m_remove;
};

} // namespace oz::settings
