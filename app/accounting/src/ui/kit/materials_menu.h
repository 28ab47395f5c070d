#pragma once
// The "Materials" menu of the pages that list stock items or sale products: the material
// groups dialog and the dialog of materials used on production tasks, opened over `context`.
//
//   actions.push_back(materialsMenu(this));
class QWidget;

namespace oz::accounting {

class AcMenuButton;

[[nodiscard]] AcMenuButton *materialsMenu(QWidget *context);

} // namespace oz::accounting
