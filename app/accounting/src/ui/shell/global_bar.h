#pragma once
// The shell's top bar, on the sidebar's navy: the company, the search box that opens the command
// palette, the "New" button, the fiscal-year and lock chips, and the user's initials. It shows
// what it has while the settings load (no company, no chips) and never an error.
#include "accounting/src/data/date_span.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace oz::accounting {

struct GlobalBarInputs {
    QString companyName;            // empty while the settings load
    std::optional<DateSpan> fiscalYear; // none while the settings load
    std::optional<QDate> lockDate;
    QString userName;

    friend bool operator==(const GlobalBarInputs &, const GlobalBarInputs &) = default;
};

class GlobalBar final : public QWidget
{
public:
    // `onSearch` runs on a click of the search box; `onNew` on the "New" button, with the button.
    GlobalBar(std::function<void()> onSearch, std::function<void(QWidget *anchor)> onNew, QWidget *parent = nullptr);

    void render(const GlobalBarInputs &inputs);

    // What the chips and the avatar read now, for a test.
    [[nodiscard]] QWidget *searchBox() const { return m_search; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GlobalBarInputs m_inputs;
    QLabel *m_company;
    QWidget *m_search;
    QWidget *m_yearChip;
    QWidget *m_lockChip;
    QWidget *m_avatar;
    QWidget *m_building; // where the building before the company's name is painted
};

} // namespace oz::accounting
