#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Вирмон 2.0.2"));
    QLabel label(QStringLiteral("Вирмон 2.0.2"));
    label.setWindowTitle(QStringLiteral("Вирмон 2.0.2"));
    label.show();
    return app.exec();
}
