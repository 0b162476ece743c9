#pragma once
// The "Отчет" buttons of the three material tabs: the Word document of the last check is
// written into a fresh private temporary folder under the report's own name and opened
// with the desktop's default application. When nothing opens it, the user is told where
// it is and may save a copy elsewhere. Nothing else is saved.
#include <QImage>
#include <QString>
#include <functional>
#include <string>

#include "report/word_reports.h"

class MainContext;
class QUrl;
class QWidget;

// Opens a document; false when no application could be started for it.
using DocumentOpener = std::function<bool(const QUrl&)>;
// QDesktopServices::openUrl.
DocumentOpener desktopDocumentOpener();

struct WordExportResult {
    enum class Status {
        NotReady, // the check of this material did not run last: "Выполните расчет."
        Refused,  // an input is no longer valid; `focus` names it, the message was shown
        WriteFailed, // the temporary file could not be written; the message was shown
        Opened,      // handed to the default application
        NotOpened,   // nothing opened it; the user was told where it is
    };
    Status status = Status::NotReady;
    QString path;      // the temporary document, when written
    std::string focus; // object name of the input at fault, for Refused
};

// Button10: `section` gives the section type and the texts of LEB, LEH, LEH2, LEB2, LEC
// and LEC1; `sectionImage` is the tab's Image4 or Image6 (painted here when null).
WordExportResult exportConcreteWordReport(MainContext& main, QWidget* parent,
                                          const virmon::design::concrete::ConcreteInputs& section,
                                          const QImage& sectionImage = {},
                                          const DocumentOpener& open = desktopDocumentOpener());
// Button11: `profileImage` is Image5 as drawn at export time (71 x 71).
WordExportResult exportSteelWordReport(MainContext& main, QWidget* parent,
                                       const QImage& profileImage,
                                       const DocumentOpener& open = desktopDocumentOpener());
// Button12.
WordExportResult exportTimberWordReport(MainContext& main, QWidget* parent,
                                        const DocumentOpener& open = desktopDocumentOpener());
