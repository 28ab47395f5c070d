#pragma once
// The one-line input of the materials section: the modal kit's toned look, a hint, an optional
// leading line drawing (the search's magnifier) and an optional suffix (the item's unit) inside
// the box on the right. Enter reports through `submitted`; the section reads text() itself.
#include "components/screen_theme.h"

#include <QLineEdit>

class QLabel;

namespace oz {

// The magnifier of a search field, a drawing of paintLineDrawing.
inline constexpr const char *kFieldSearchDrawing = R"(<circle cx="10.5" cy="10.5" r="6.5"/><path d="M15.5 15.5l5 5"/>)";

class MaterialsField final : public QLineEdit
{
    Q_OBJECT
public:
    // `leading` is a drawing of paintLineDrawing, or none.
    MaterialsField(const QString &objectName, const QString &hint, const char *leading = nullptr,
                   ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void setSuffix(const QString &suffix);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeSuffix();

    QLabel *m_suffix;
};

} // namespace oz
