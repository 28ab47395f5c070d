#pragma once
// The dialog that chooses the catalog product a task is quoted as: a focused search over name,
// code and category, and the matching products by category and name, each row closing the
// dialog with its product.
//
//   const std::optional<QuoteProduct> product = co_await tk::guarded(this, pickQuoteProduct(this, catalog));
#include "components/screen_theme.h"
#include "core/models/quote_catalog.h"

#include <toolkit/async/future.h>

#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace oz {

class MaterialsField;

class QuoteProductPicker final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 440;
    static constexpr int kMaxHeight = 560;

    QuoteProductPicker(QuoteCatalog catalog, std::function<void(std::optional<QuoteProduct>)> answer,
                       ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] MaterialsField *search() const { return m_search; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void renderList();
    void answerWith(std::optional<QuoteProduct> product);

    QuoteCatalog m_catalog;
    std::function<void(std::optional<QuoteProduct>)> m_answer;
    ScreenTheme m_theme;
    MaterialsField *m_search;
    QVBoxLayout *m_rows;
};

// Opens the dialog over the navigator `context` is shown in; none when closed without a choice.
// Throws std::logic_error when `context` is in no navigator.
[[nodiscard]] tk::Future<std::optional<QuoteProduct>> pickQuoteProduct(const QWidget *context, const QuoteCatalog &catalog);

} // namespace oz
