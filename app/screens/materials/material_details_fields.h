#pragma once
// The fields of a material's details, as both material forms show them: "Material Name", the
// measure type's chips, in the edit form a caution while another type than the stored one is
// chosen, and "Description". The form reads and validates them; the fields report nothing.
#include "components/screen_theme.h"
#include "enums/measure_type.h"

#include <QWidget>

#include <functional>

namespace oz {

class MeasureTypePicker;
class OzmiField;

class MaterialDetailsFields final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kTypeWarning = QStringLiteral(
        "Changing the measure type of an existing material can cause discrepancies in historical inventory records and active jobs. "
        "Proceed with caution.");

    MaterialDetailsFields(std::function<void(MeasureType)> onTypeChosen, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] OzmiField *nameField() const { return m_name; }
    [[nodiscard]] OzmiField *descriptionField() const { return m_description; }
    [[nodiscard]] MeasureTypePicker *picker() const { return m_picker; }
    void setTypeWarningShown(bool shown);

private:
    OzmiField *m_name;
    MeasureTypePicker *m_picker;
    QWidget *m_warning;
    OzmiField *m_description;
};

} // namespace oz
