#pragma once
// The search box of list pages: a search icon, a hint, and the typed text, each change of which
// goes to `onChanged` whole. The field keeps its own text; the page only hears it.
#include <QWidget>

#include <functional>

class QLineEdit;

namespace oz::accounting {

class AcSearchField final : public QWidget
{
public:
    // `width`: 260 on list pages; 0 takes the width the layout gives.
    AcSearchField(const QString &hint, int width, std::function<void(const QString &)> onChanged, QWidget *parent = nullptr);

    [[nodiscard]] QLineEdit *input() const { return m_input; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_input;
};

} // namespace oz::accounting
