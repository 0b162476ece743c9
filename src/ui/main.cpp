#include <QFont>
#include <QSettings>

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
    // ~/.config/virmon/virmon.conf: the recent files, the window's place, sizes and tab.
    const bool placed =
        FMain->useSettings(new QSettings(QStringLiteral("virmon"), QStringLiteral("virmon")));
    auto* FSy = new TFSy(FMain);
    FSy->setDecimalSeparator(FMain->decimalSeparator());
    dialogs.setStaticMomentDialog(FSy);
    auto* FOgranichBeton = new TFOgranichBeton(FMain);
    FMain->setLimitsDialog(FOgranichBeton);

    if (!placed) centreOnScreen(*FMain); // the first start: in the middle of the screen
    FMain->show();
    // `virmon FILE`, as the desktop's file manager starts it for a scheme file.
    if (const QString file = TFMain::startFileArgument(QApplication::arguments()); !file.isEmpty())
        FMain->openSchemeFile(file);
    return app.exec();
}
