#pragma once
// The one-line input of the print spec cards and the quote fields: compact, white, a light grey
// frame that turns blue and 1.5 wide while focused, a grey hint and, when given, a grey suffix
// ("cm", "pcs") inside its right end. Its filter rules clean every edit as it is made.
#include "components/form_kit/edit_filters.h"
#include "components/screen_theme.h"

#include <QLineEdit>

namespace oz {

struct SpecInputParams {
    QString hint;
    bool numeric = false;
    std::optional<EditFilterRules> filter;
    QString suffix;
};

class SpecInput final : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr int kHeight = 36;

    explicit SpecInput(SpecInputParams params, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] const QString &suffix() const { return m_params.suffix; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SpecInputParams m_params;
    ScreenTheme m_theme;
};

} // namespace oz
