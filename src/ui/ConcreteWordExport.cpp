#include "ui/ConcreteWordExport.h"

#include "ui/ConcreteTab.h"
#include "ui/MainContext.h"
#include "ui/UserDialogs.h"

// TODO(word): the document itself (title, scheme picture, load table, section picture and
// dimensions, the report). Until it lands the button says so instead of doing nothing.
void exportConcreteWordReport(ConcreteTab& tab) {
    tab.mainContext().dialogs().message(&tab, QStringLiteral("Вирмон 2.0.2"),
                                        QStringLiteral("Отчет в Word пока недоступен."));
}
