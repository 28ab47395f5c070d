#pragma once
// The search dialog of the picker fields: a titled card at most 480 wide and 520 high, a little
// above the middle of the window, with a search input (focused, Enter picks the first match)
// over the items that match it, the field's current item marked. It closes with the position
// of the chosen item in `labels` (closeAcDialog), or with nothing for its close button, Escape
// or a click beside it.
//
//   const std::any chosen = co_await showAcDialog(this, new AcPickerDialog({.title = "Customer", .labels = names}));
#include "accounting/src/ui/kit/ac_choice_list.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLineEdit;
class QStackedWidget;

namespace oz::accounting {

struct AcPickerDialogParams {
    QString title;
    std::vector<QString> labels;
    // One for each label when the items have subtitles, else empty; searched too.
    std::vector<QString> subtitles;
    std::optional<int> current;
};

// The positions of the items whose label or subtitle contains `search`, lower-cased and
// trimmed, in their order; every item for an empty search.
[[nodiscard]] std::vector<int> acPickerMatches(const AcPickerDialogParams &items, const QString &search);

class AcPickerDialog final : public QWidget
{
public:
    static constexpr int kMaxWidth = 480;
    static constexpr int kMaxHeight = 520;

    explicit AcPickerDialog(AcPickerDialogParams params, QWidget *parent = nullptr);

    [[nodiscard]] QLineEdit *searchInput() const { return m_search; }
    [[nodiscard]] AcChoiceList *list() const { return m_list; }
    [[nodiscard]] QWidget *closeButton() const { return m_close; }
    [[nodiscard]] QWidget *card() const { return m_card; }
    [[nodiscard]] bool showsNoMatches() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search(const QString &text);
    void choose(int item);
    void placeCard();

    AcPickerDialogParams m_params;
    QWidget *m_card;
    QWidget *m_close;
    QLineEdit *m_search;
    QStackedWidget *m_results;
    AcChoiceList *m_list;
};

} // namespace oz::accounting
