#pragma once
// One labelled value of a detail panel: the icon, the caption in small muted text over the
// value (one line, cut with an ellipsis) and, for a copyable value, a copy button that puts the
// value on the clipboard and says so ("Copied: " and the value). An absent value reads "Not
// provided", muted, and has nothing to copy.
#include "components/app_icon.h"
#include "components/screen_theme.h"

#include <QWidget>

#include <optional>

namespace oz {
class RoleButton;
} // namespace oz

namespace oz::people {

struct DetailRowParams {
    AppIcon icon;
    std::optional<QString> value;
    QString caption;
    bool copyable = false;
    std::optional<QRgb> iconColour; // muted slate when absent
};

class DetailRow final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 52;

    explicit DetailRow(DetailRowParams params, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] const DetailRowParams &params() const { return m_params; }
    // The copy button, null for a row that does not copy.
    [[nodiscard]] RoleButton *copyButton() const { return m_copy; }
    [[nodiscard]] QSize sizeHint() const override;
    // The value as it reads: "Not provided" when absent.
    [[nodiscard]] QString shownValue() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void copy() const;

    DetailRowParams m_params;
    ScreenTheme m_theme;
    RoleButton *m_copy = nullptr;
};

} // namespace oz::people
