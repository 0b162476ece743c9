// Placeholder of the steel Word report until the export module provides it.
#include "ui/MainContext.h"
#include "ui/SteelTab.h"
#include "ui/UserDialogs.h"

void exportSteelWordReport(SteelTab& tab) {
    tab.mainContext().dialogs().message(&tab, QStringLiteral("Вирмон 2.0.2"),
                                        QStringLiteral("Отчет пока недоступен."));
}
