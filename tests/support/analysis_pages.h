#pragma once
// Brings the analysis view's page that holds `page` to the front: each page sits in a scroll area
// of its own, so the tab's widget is the page's scroll area, not the page. GUI thread only.

#include <QTabWidget>

namespace zv::test {

inline void showPage(QTabWidget& pages, const QWidget* page) {
    for (int i = 0; i < pages.count(); ++i) {
        if (pages.widget(i) == page || pages.widget(i)->isAncestorOf(page)) {
            pages.setCurrentIndex(i);
            return;
        }
    }
}

}  // namespace zv::test
