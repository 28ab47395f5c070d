#pragma once
// How one catalog product is priced on quotes: the method, the general rate and minimum charge,
// the quote text and category, three flags, and the options of its existing groups with their
// rates. It adds or removes no group and leaves the parameters as they came; everything goes
// back in one save, rates in major units of the book currency. The dialog closes once saved.
//
//   showProductPricingDialog(this, product, groups);
#include "accounting/src/domain/catalog_product.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/domain/product_pricing.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>
#include <optional>
#include <vector>

class QVBoxLayout;
class QWidget;

namespace oz::accounting {

class AcSwitchRow;
class AcTextField;
template<class T>
class AcDropdown;

class ProductPricingDialog final : public QObject
{
    Q_OBJECT
public:
    // One option as edited: its code never changes; its quote text value and note have no
    // input and are carried from the loaded option to the save.
    struct OptionDraft {
        QString code;
        QString quoteTextValue;
        std::optional<QString> note;
        bool isDefault = false;
        QWidget *line = nullptr; // owns the inputs below
        RoleButton *marker = nullptr;
        AcTextField *label = nullptr;
        AcTextField *rate = nullptr;
        AcTextField *quoteText = nullptr;
    };
    struct GroupDraft {
        QString code;
        bool required = false;
        AcTextField *label = nullptr;
        AcSwitchRow *requiredRow = nullptr;
        QVBoxLayout *optionLines = nullptr;
        std::vector<std::unique_ptr<OptionDraft>> options;
    };

    ProductPricingDialog(tk::Ref ref, CatalogProduct product, std::vector<OptionGroup> groups);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] const std::vector<std::unique_ptr<GroupDraft>> &groups() const { return m_groups; }
    [[nodiscard]] AcTextField *generalRateField() const { return m_baseRate; }
    [[nodiscard]] AcTextField *minimumChargeField() const { return m_minCharge; }
    [[nodiscard]] AcTextField *quoteTextField() const { return m_quoteText; }
    [[nodiscard]] AcTextField *categoryField() const { return m_category; }
    [[nodiscard]] AcSwitchRow *smallAreaRow() const { return m_smallAreaRow; }
    [[nodiscard]] RoleButton *saveButton() const { return m_save; }

    void chooseMethod(PricingMethod method);
    void addOption(GroupDraft &group);
    void removeOption(GroupDraft &group, const OptionDraft &option);
    void pressDefault(GroupDraft &group, const OptionDraft &option);
    // What the inputs say now, as the save sends it.
    [[nodiscard]] ProductPricing pricing() const;

private:
    [[nodiscard]] QWidget *methodGrid();
    [[nodiscard]] QWidget *groupSection(GroupDraft &group);
    void appendOptionLine(GroupDraft &group, std::unique_ptr<OptionDraft> option);
    void showDefaults(const GroupDraft &group) const;
    [[nodiscard]] std::optional<double> majorOf(const AcTextField *field) const;
    QCoro::Task<> save();

    tk::Ref m_ref;
    CatalogProduct m_product;
    Money m_money;
    PricingMethod m_method;
    bool m_smallArea;
    bool m_sizeRequired;
    bool m_needsReview;
    bool m_saving = false;
    AcDropdown<PricingMethod> *m_methodDropdown = nullptr;
    AcTextField *m_baseRate = nullptr;
    AcTextField *m_minCharge = nullptr;
    AcTextField *m_quoteText = nullptr;
    AcTextField *m_category = nullptr;
    AcSwitchRow *m_smallAreaRow = nullptr;
    std::vector<std::unique_ptr<GroupDraft>> m_groups;
    RoleButton *m_save = nullptr;
    ModalShell *m_dialog = nullptr;
};

// Shows the dialog for `product` and its `groups` as they are now.
void showProductPricingDialog(const QWidget *context, const CatalogProduct &product, const std::vector<OptionGroup> &groups);

} // namespace oz::accounting
