#pragma once
// One labelled value of an info group, drawn from its MobileInfoRow in the look it was built
// in. Apple: the label above the value; Material: the value above the label. A value that is
// missing reads "Not provided" in a muted grey. A copyable row with a value shows a copy icon
// and copies the value when tapped (a selection click, the clipboard, a "Copied" toast with the
// value); any other row does nothing when tapped.
#include "components/form_kit/hover_flag.h"
#include "components/phone_kit/mobile_page_parts.h"
#include "components/phone_kit/phone_look.h"
#include "components/screen_theme.h"

#include <QAbstractButton>

namespace oz {

class MobileInfoRowView final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kAppleHeight = 60;
    static constexpr int kMaterialHeight = 64;
    static inline const QString kMissing = QStringLiteral("Not provided");

    MobileInfoRowView(MobileInfoRow row, bool lastInGroup, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] const MobileInfoRow &row() const { return m_row; }
    [[nodiscard]] bool copies() const { return m_row.copyable && m_row.hasValue(); }
    [[nodiscard]] QString shownValue() const { return m_row.hasValue() ? *m_row.value : kMissing; }
    [[nodiscard]] QColor valueColour() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void copy();

    MobileInfoRow m_row;
    bool m_last;
    ScreenTheme m_theme;
    PhoneLook m_look;
    HoverFlag m_hover;
};

} // namespace oz
