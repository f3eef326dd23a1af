// The list's title block, changed in one place for every window that shows it.
#include "widgets/list_title.h"

#include <utility>

namespace zarkelon {

ListTitle::ListTitle(JobList& list, QObject* parent) : QObject(parent), list_(list) {}

void ListTitle::SetTitle(ReportTitle title) {
    if (!IsCodeGammaB1(title.gammaB1)) title.gammaB1 = list_.Title().gammaB1;
    if (title == list_.Title()) return;
    list_.SetTitle(std::move(title));
    emit edited();
    emit changed();
}

void ListTitle::SetGammaB1(double gammaB1) {
    if (!IsCodeGammaB1(gammaB1)) return;
    ReportTitle title = list_.Title();
    title.gammaB1 = gammaB1;
    SetTitle(std::move(title));
}

}  // namespace zarkelon
