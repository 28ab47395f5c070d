#pragma once
// A picker of the task creation form: its box shows the current choice; a tap opens the
// choices as a drop-down menu under the box in the desktop panel, or as the phone kit's option
// sheet on the phone page. Choices are named by a key the owner gives them (a project's id, a
// priority's name), read when the menu or sheet opens, so a list that changes meanwhile still
// answers the choice that was seen.
#include "components/screen_theme.h"
#include "screens/tasks/create_task/form_menu.h"
#include "screens/tasks/create_task/select_box.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace oz {

struct FormPickerChoice {
    QString key;
    QString text;
    bool selected = false;
    std::optional<QColor> colour; // the sheet's dot before the label
    QString glyph;                // the sheet's icon, when there is no dot
    // The menu entry's label.
    std::function<void(QPainter &, const QRectF &)> paint;
};

struct FormPickerParams {
    QString sheetTitle;
    std::function<std::vector<FormPickerChoice>()> choices;
    std::function<void(const QString &key)> onChosen;
};

class FormPicker final : public QWidget
{
    Q_OBJECT
public:
    explicit FormPicker(FormPickerParams params, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void setLabel(const QString &text, SelectBox::PaintLabel paint) { m_box->setLabel(text, std::move(paint)); }
    void setError(bool error) { m_box->setError(error); }
    // Sheets on the phone page, menus in the panel.
    void setPhone(bool phone);
    [[nodiscard]] SelectBox *box() const { return m_box; }
    // The open menu, null when there is none.
    [[nodiscard]] FormMenu *menu() const { return m_menu.menu(); }
    // What a tap on the box does.
    void tap();

private:
    QCoro::Task<> pickFromSheet();

    FormPickerParams m_params;
    ScreenTheme m_theme;
    SelectBox *m_box;
    FormMenuToggle m_menu;
    bool m_phone = false;
};

} // namespace oz
