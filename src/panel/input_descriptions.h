#pragma once
// What each input of the panel is, in which unit, and what it does: the one text that the
// input's tooltip and accessible description give and that the help lists.

#include <QList>
#include <QString>

namespace zv {

struct InputDescription {
    QString name;   // the input's accessible name
    QString label;  // the label the panel shows it under (the frequency's two inputs share one)
    QString text;   // its unit first, then its meaning
};

// The panel's inputs from top to bottom.
const QList<InputDescription>& inputDescriptions();

// The text of the input named `name`; throws std::out_of_range for a name not in the list.
QString inputDescription(const QString& name);
// The panel's label of the input named `name`; throws std::out_of_range likewise.
QString inputLabel(const QString& name);

}  // namespace zv
