#include "ui/SteelTab.h"
#include "ui/WordExport.h"

void exportSteelWordReport(SteelTab& tab) {
    exportSteelWordReport(tab.mainContext(), &tab, tab.profileImage());
}
