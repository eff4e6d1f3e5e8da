#pragma once
// The help's text as HTML: the keys and mouse actions, the readout's lines and notices, the
// button bar, the inputs by their panel labels with units and ranges, what the picture shows
// that is not obvious, the analysis view page by page, and the about part (name, version,
// licence, Qt version, purpose). Assembled from the sources the window itself uses wherever
// there is one: the inputs' labels and descriptions, the panel's limits, the canvas's keys, the
// readout's lines and notices, the energy chart's line names and the analysis's constants, so
// the help cannot drift from what the window says.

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
