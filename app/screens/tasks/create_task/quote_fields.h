#pragma once
// The quote section of the task creation form, for users who price quotes: the sale product the
// task is quoted as ("Not quoted" or a product of the catalog, by category and name), that
// product's parameters and the quote heading. It watches the quote catalog and shows nothing
// until the catalog has loaded with at least one product, and nothing after a failed load. An
// input made for a parameter code stays for the form's life: a product chosen again, or another
// sharing the code, shows what was typed there.
#include "components/screen_theme.h"
#include "core/models/quote_catalog.h"

#include <toolkit/json/json.h>
#include <toolkit/state/ref.h>

#include <QWidget>

#include <map>
#include <optional>

class QVBoxLayout;

namespace oz {

class FormPicker;
class PropCell;
class SpecInput;

class QuoteFields final : public QWidget
{
    Q_OBJECT
public:
    QuoteFields(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void setPhone(bool phone);
    // Shown only while allowed (the signed-in user prices quotes) and the catalog has products.
    void setAllowed(bool allowed);
    void pickProduct(const QuoteProduct *product);

    [[nodiscard]] const std::optional<QuoteProduct> &product() const { return m_product; }
    [[nodiscard]] std::optional<QString> saleProductId() const;
    [[nodiscard]] std::optional<tk::Json> productParams() const;
    [[nodiscard]] QStringList missingRequired() const;
    // The heading, trimmed; none when empty.
    [[nodiscard]] std::optional<QString> quoteGroup() const;

    [[nodiscard]] FormPicker *picker() const { return m_picker; }
    // The input of a parameter code, null when none was made.
    [[nodiscard]] SpecInput *paramInput(const QString &code) const;
    // The parameter cells shown, in order.
    [[nodiscard]] std::vector<PropCell *> paramCells() const;
    [[nodiscard]] SpecInput *headingInput() const { return m_heading; }

private:
    void render(const QuoteCatalog *catalog);
    void showParams();
    [[nodiscard]] QString paramText(const QString &code) const;

    tk::Ref m_ref;
    ScreenTheme m_theme;
    std::vector<QuoteProduct> m_products; // in the order offered
    std::optional<QuoteProduct> m_product;
    bool m_allowed = true;
    std::map<QString, SpecInput *> m_paramInputs;
    FormPicker *m_picker;
    QWidget *m_params;
    QVBoxLayout *m_paramRows;
    SpecInput *m_heading;
};

} // namespace oz
