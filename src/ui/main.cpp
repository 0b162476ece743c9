#include <QFont>
#include <QScreen>

#include "ui/Application.h"
#include "ui/QtUserDialogs.h"
#include "ui/TFMain.h"
#include "ui/TFOgranichBeton.h"
#include "ui/TFSy.h"

int main(int argc, char** argv) {
    Application app(argc, argv);
    const QString title = QString::fromUtf8(TFMain::kTitle);
    QApplication::setApplicationName(title);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);

    QtUserDialogs dialogs;
    auto* FMain = new TFMain(dialogs);
    FMain->setAttribute(Qt::WA_DeleteOnClose);
    auto* FSy = new TFSy(FMain);
    dialogs.setStaticMomentDialog(FSy);
    auto* FOgranichBeton = new TFOgranichBeton(FMain);
    FMain->setLimitsDialog(FOgranichBeton);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), FMain->size());
        frame.moveCenter(screen->availableGeometry().center());
        FMain->move(frame.topLeft());
    }
    FMain->show();
    return app.exec();
}
