#pragma once
// The drawer's form "New material": name, measure type and description, and the stock
// thresholds. A name that a loaded material already has, in any letter case, is refused
// under the field before anything is sent. Saving creates the material through the holder.
#include "components/screen_theme.h"
#include "core/models/material_model.h"
#include "enums/measure_type.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace oz {

class MaterialDetailsFields;
class MaterialDrawerHeader;
class MaterialFormFooter;
class StockThresholdsCard;

class MaterialCreatePanel final : public QWidget
{
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> onClose;
        std::function<void()> onSaved;
    };

    MaterialCreatePanel(tk::Ref ref, Actions actions, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] MaterialDrawerHeader *header() const { return m_header; }
    [[nodiscard]] MaterialDetailsFields *fields() const { return m_fields; }
    [[nodiscard]] StockThresholdsCard *thresholds() const { return m_thresholds; }
    [[nodiscard]] MaterialFormFooter *footer() const { return m_footer; }

private:
    void refresh();
    // The error under the name, from the first press of the save button on.
    [[nodiscard]] std::optional<QString> nameError() const;
    QCoro::Task<> save();
    // What the form holds, field by field.
    [[nodiscard]] QStringList entries() const;

    tk::Ref m_ref;
    Actions m_actions;
    ScreenTheme m_theme;
    std::optional<MeasureType> m_measureType;
    bool m_attempted = false;
    bool m_saving = false;
    std::vector<MaterialModel> m_loaded;

    MaterialDrawerHeader *m_header;
    MaterialDetailsFields *m_fields;
    StockThresholdsCard *m_thresholds;
    MaterialFormFooter *m_footer;
};

} // namespace oz
