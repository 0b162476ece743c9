// Renders the main window with a two-span example scheme into a PNG file:
//   virmon-screenshot OUT.png [TAB]
// Run it with QT_QPA_PLATFORM=offscreen; TAB (0..4) picks the tab in front.
#include <QApplication>
#include <QTabWidget>
#include <cstdio>

#include "ui/QtUserDialogs.h"
#include "ui/TFMain.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: virmon-screenshot OUT.png [TAB]\n");
        return 2;
    }
    QApplication app(argc, argv);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    QtUserDialogs dialogs;
    TFMain window(dialogs);
    const char sep = window.decimalSeparator();
    const auto number = [sep](std::string text) {
        for (char& c : text)
            if (c == '.') c = sep;
        return text;
    };

    // Spans of 6 m and 4.5 m, hinge at the left, fixed end at the right; 1.5 т/м.п. over
    // the first span and 2 т at 2.25 m on the second.
    virmon::scheme::SchemeDocument doc;
    doc.spans = {"6", number("4.5")};
    doc.left = virmon::scheme::Hinge;
    doc.right = virmon::scheme::Fixed;
    doc.loads = {{"0", "q", number("1.5"), "0", "6", ""}, {"1", "F", "2", number("2.25"), "", ""}};
    window.loadScheme(doc);
    if (argc > 2)
        window.findChild<QTabWidget*>(QStringLiteral("PageControl2"))
            ->setCurrentIndex(QString::fromLocal8Bit(argv[2]).toInt());
    window.show();
    QApplication::processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
