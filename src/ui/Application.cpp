#include "ui/Application.h"

#include <QMessageBox>
#include <exception>

#include "ui/TFMain.h"

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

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
