#pragma once
// The help's text as HTML: the keys and mouse actions, the readout's lines and notices, the
// inputs with their units, what the picture shows that is not obvious, and the about part
// (name, version, licence, Qt version, purpose). Assembled from the sources the window itself
// uses wherever there is one: the inputs' descriptions, the canvas's keys and the readout's
// notices, so the help cannot drift from what the window says.

#include <QString>

namespace zv {

class HelpText {
public:
    // The whole help, the about part last.
    static QString html();

    // The about part alone; `qtVersion` is the Qt the program runs on (qVersion()).
    static QString about(const QString& qtVersion);

    // The notice the GNU General Public License asks every program under it to carry.
    static QString licenceNotice();
};

}  // namespace zv
