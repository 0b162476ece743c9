#include "ui/Application.h"

#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <exception>

#include "ui/TFMain.h"

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    loadQtTranslation();
}

// The whole interface is Russian, whatever the system's language; without the translation
// file Qt's texts simply stay in English.
void Application::loadQtTranslation() {
    auto* translator = new QTranslator(this);
    if (translator->load(QStringLiteral("qtbase_ru"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
    else
        delete translator;
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        QMessageBox::critical(activeWindow(), QString::fromUtf8(TFMain::kTitle),
                              QString::fromUtf8(error.what()));
    } catch (...) {
        QMessageBox::critical(activeWindow(), QString::fromUtf8(TFMain::kTitle),
                              QStringLiteral("Непредвиденная ошибка."));
    }
    return false;
}
