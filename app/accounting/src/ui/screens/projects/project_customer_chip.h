#pragma once
// A chosen customer of the project dialog: a rounded pill with the contact's name and a cross
// that takes it off the project.
#include "components/role_button.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace oz::accounting {

class ProjectCustomerChip final : public QWidget
{
    Q_OBJECT
public:
    ProjectCustomerChip(const QString &name, std::function<void()> onRemove, QWidget *parent = nullptr);

    [[nodiscard]] QString name() const;
    [[nodiscard]] RoleButton *removeButton() const { return m_remove; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_name;
    RoleButton *m_remove;
};

} // namespace oz::accounting
