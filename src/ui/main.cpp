#include <QFont>

#include "ui/Application.h"
#include "ui/QtUserDialogs.h"
#include "ui/ScreenCentre.h"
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
    FSy->setDecimalSeparator(FMain->decimalSeparator());
    dialogs.setStaticMomentDialog(FSy);
    auto* FOgranichBeton = new TFOgranichBeton(FMain);
    FMain->setLimitsDialog(FOgranichBeton);

    centreOnScreen(*FMain);
    FMain->show();
    return app.exec();
}
