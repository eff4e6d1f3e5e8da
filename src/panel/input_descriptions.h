#pragma once
// What each input of the panel is, in which unit, and what it does: the one text that the
// input's tooltip and accessible description give and that the help lists.
//
// The texts are translated when read, in the language installed then; `name` alone stays the
// untranslated key that callers look an input up by.

#include <QList>
#include <QString>

namespace zv {

struct InputDescription {
    QString name;            // the input's key, in English whatever the language
    QString accessibleName;  // its name as a screen reader says it, translated
    QString label;           // the label the panel shows it under (the frequency's two inputs
                             // share one)
    QString text;            // its unit first, then its meaning
};

// The panel's inputs from top to bottom, translated now.
QList<InputDescription> inputDescriptions();

// The text of the input named `name`; throws std::out_of_range for a name not in the list.
QString inputDescription(const QString& name);
// The panel's label of the input named `name`; throws std::out_of_range likewise.
QString inputLabel(const QString& name);
// The accessible name of the input named `name`; throws std::out_of_range likewise.
QString inputAccessibleName(const QString& name);

}  // namespace zv
