#pragma once
// The drawer's form "Edit material": the material's name, measure type (with a caution while
// another than the stored one is chosen), description and minimum stock level, and a box that
// offers to delete the material while no batch of it is held. Saving sends all four fields;
// a failure keeps what was typed. It follows the material holder for the batches and the
// workspace hands it each reloaded copy of the material.
#include "components/screen_theme.h"
#include "core/models/material_model.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;

namespace oz {

class MaterialDetailsFields;
class MaterialDrawerHeader;
class MaterialFormFooter;
class NumField;
class RoleButton;

class MaterialEditPanel final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kDeleteLocked = QStringLiteral("This material cannot be deleted because it contains inventory batches.");
    static inline const QString kDeleteFree = QStringLiteral("This material has no active batches and can be safely removed.");

    struct Actions {
        std::function<void()> onClose;
        std::function<void()> onSaved;
        std::function<void()> onDelete;
    };

    MaterialEditPanel(tk::Ref ref, MaterialModel material, Actions actions, ScreenTheme theme = ScreenTheme::current(),
                      QWidget *parent = nullptr);

    // The header's subtitle follows a reload's copy; what was typed stays.
    void showMaterial(MaterialModel material);

    [[nodiscard]] MaterialDrawerHeader *header() const { return m_header; }
    [[nodiscard]] MaterialDetailsFields *fields() const { return m_fields; }
    [[nodiscard]] NumField *minimumField() const { return m_minimum; }
    [[nodiscard]] RoleButton *deleteButton() const { return m_delete; }
    [[nodiscard]] MaterialFormFooter *footer() const { return m_footer; }

private:
    void refresh();
    QCoro::Task<> save();
    // What the form holds, field by field.
    [[nodiscard]] QStringList entries() const;

    tk::Ref m_ref;
    MaterialModel m_material;
    Actions m_actions;
    ScreenTheme m_theme;
    MeasureType m_measureType;
    bool m_attempted = false;
    bool m_saving = false;
    bool m_hasBatches = false;

    MaterialDrawerHeader *m_header;
    MaterialDetailsFields *m_fields;
    NumField *m_minimum;
    QLabel *m_deleteText;
    RoleButton *m_delete;
    MaterialFormFooter *m_footer;
};

} // namespace oz
