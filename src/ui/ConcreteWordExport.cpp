#include "ui/ConcreteWordExport.h"

#include "ui/ConcreteTab.h"
#include "ui/WordExport.h"

void exportConcreteWordReport(ConcreteTab& tab) {
    const auto result =
        exportConcreteWordReport(tab.mainContext(), &tab, tab.inputs(), tab.sectionImage());
    // A dimension edited since the check into something that is not a number.
    if (result.status == WordExportResult::Status::Refused) {
        if (auto* input = tab.findChild<QWidget*>(QString::fromStdString(result.focus)))
            input->setFocus();
    }
}
