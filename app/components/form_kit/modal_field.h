#pragma once
// One labelled row of a modal form: the label (a red " *" after it when required) and, 6 below,
// the input it wraps. A label written with its own star ("Start Date*") reads as written, the
// star in red.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

struct ModalFieldParams {
    QString label;
    bool required = false;
    QWidget *child = nullptr; // taken over
};

class ModalField final : public QWidget
{
    Q_OBJECT
public:
    explicit ModalField(ModalFieldParams params, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] QWidget *child() const { return m_child; }
    // The label as it reads, its mark included: "Start Date*", "Task Name *".
    [[nodiscard]] const QString &caption() const { return m_caption; }

private:
    QWidget *m_child;
    QString m_caption;
};

} // namespace oz
