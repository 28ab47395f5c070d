/*
 * Fills a fixed-size widget with the theme's border colour, so that a layout can place the rule
 * like any other control.
 */
#include "components/form_kit/field_divider.h"

#include "core/theme/theme_tokens.h"

#include <QPainter>
#include <QWidget>

namespace oz {
namespace {

class FieldDivider final : public QWidget
{
public:
    FieldDivider(const ScreenTheme &theme, QWidget *parent) : QWidget(parent), m_theme(theme)
    {
        setObjectName(QStringLiteral("fieldDivider"));
        setFixedSize(1, 20);
    }

protected:
    // The colour is looked up at each paint and not stored, so a repaint is enough to refresh it.
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), m_theme(colours::kBorder)); }

private:
    ScreenTheme m_theme;
};

} // namespace

QWidget *fieldDivider(const ScreenTheme &theme, QWidget *parent)
{
    return new FieldDivider(theme, parent);
}

} // namespace oz
