#pragma once
// The frame of every labelled form control: the label above, 5 of room, the control, and the
// help line under it when there is one.
#include <QWidget>

class QLabel;

namespace oz::accounting {

// The corner of every outlined form control: inputs, dropdowns and field buttons.
inline constexpr int kAcFieldRadius = 8;

class AcField final : public QWidget
{
public:
    // `child` is taken over; no help line when `help` is empty.
    AcField(const QString &label, QWidget *child, const QString &help = {}, QWidget *parent = nullptr);

    [[nodiscard]] QWidget *child() const { return m_child; }
    [[nodiscard]] QLabel *labelView() const { return m_label; }
    // Null for a field made without a help line.
    [[nodiscard]] QLabel *helpView() const { return m_help; }

private:
    QLabel *m_label;
    QWidget *m_child;
    QLabel *m_help = nullptr;
};

// `control` in an AcField when `label` is given, else bare.
[[nodiscard]] QWidget *acLabelled(const QString &label, QWidget *control, const QString &help = {});

} // namespace oz::accounting
