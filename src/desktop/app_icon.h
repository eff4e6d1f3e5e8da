#pragma once
// The program's icon for its windows' title bars and the task switcher, drawn from the SVG
// compiled into the program, the same file that is installed into the icon theme.

#include <QIcon>

namespace zv {

// Square renderings at the sizes title bars, task bars and switchers ask for; null if the SVG
// cannot be read.
QIcon appIcon();

}  // namespace zv
