#include "ui/MainContext.h"
#include "ui/TimberTab.h"
#include "ui/UserDialogs.h"

// Placeholder until the Word reports land: says so instead of doing nothing.
void exportTimberWordReport(TimberTab& tab) {
    tab.context().dialogs().message(&tab, QStringLiteral("Вирмон 2.0.2"),
                                    QStringLiteral("Отчет в Word пока недоступен."));
}
