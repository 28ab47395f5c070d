#pragma once
// The card of one print spec row: its number, the reference and a remove button on the first
// line; under the reference the width, "×", the height in "cm" and the pieces. Width and height
// keep the longest leading decimal of what is typed or pasted, the pieces only digits. The card
// owns its four inputs, so removing another row leaves its texts and focus alone.
#include "components/screen_theme.h"
#include "screens/tasks/create_task/print_spec_draft.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace oz {

class SpecInput;

class SpecCard final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kQuantityWidth = 84;

    SpecCard(std::function<void(SpecCard *)> onRemove, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void setPosition(int position);
    [[nodiscard]] int position() const { return m_position; }
    [[nodiscard]] PrintSpecDraft draft() const;

    [[nodiscard]] SpecInput *refInput() const { return m_ref; }
    [[nodiscard]] SpecInput *widthInput() const { return m_width; }
    [[nodiscard]] SpecInput *heightInput() const { return m_height; }
    [[nodiscard]] SpecInput *quantityInput() const { return m_quantity; }
    [[nodiscard]] QWidget *removeButton() const { return m_remove; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    int m_position = 1;
    QLabel *m_badge;
    SpecInput *m_ref;
    SpecInput *m_width;
    SpecInput *m_height;
    SpecInput *m_quantity;
    QWidget *m_remove;
};

} // namespace oz
