#include "ui/TimberTab.h"
#include "ui/WordExport.h"

void exportTimberWordReport(TimberTab& tab) {
    exportTimberWordReport(tab.context(), &tab);
}
