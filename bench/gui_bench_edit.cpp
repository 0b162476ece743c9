// The cost of one edit as the user sees it: the command, the rebuild of the forces, the
// picture of the scheme and both diagrams built and painted. Also the start-up of the
// main window. Runs offscreen.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "ui/TFMain.h"
#include "ui/UserDialogs.h"

namespace {

class SilentDialogs : public UserDialogs {
  public:
    void message(QWidget*, const QString&, const QString&, Icon) override {}
    bool question(QWidget*, const QString&, const QString&) override { return false; }
    std::optional<QString> openFileName(QWidget*, const QString&) override { return {}; }
    std::optional<QString> saveFileName(QWidget*, const QString&, const QString&) override {
        return {};
    }
    std::optional<QString> askText(QWidget*, const QString&, const QString&) override { return {}; }
};

// 50 spans of 3 to 7 m, each with a whole-span load, a part load and two forces.
virmon::scheme::SchemeDocument bigScheme(char sep) {
    virmon::scheme::SchemeDocument doc;
    const std::string half = std::string("0") + sep + "5";
    for (int k = 0; k < 50; ++k) {
        const int length = 3 + k % 5;
        doc.spans.push_back(std::to_string(length));
        const std::string key = std::to_string(k);
        doc.loads.push_back({key, "q", "1", "0", std::to_string(length), ""});
        doc.loads.push_back({key, "q", "2", half, "1", ""});
        doc.loads.push_back({key, "F", "3", "1", "", ""});
        doc.loads.push_back({key, "F", "1" + std::string(1, sep) + "5", "2", "", ""});
    }
    // The table keeps its rows in key-text order.
    int none = -1;
    virmon::scheme::sortLoads(doc.loads, none);
    return doc;
}

// The large scheme loaded, load row 100 selected, span 26 chosen and a force at 1 m in the
// load editor: ready to replace the row.
void prepareReplace(TFMain& window) {
    window.show();
    window.loadScheme(bigScheme(window.decimalSeparator()));
    window.findChild<QRadioButton*>(QStringLiteral("RBF"))->setChecked(true);
    window.findChild<QComboBox*>(QStringLiteral("CBProlet"))->setCurrentIndex(25);
    window.findChild<QTableWidget*>(QStringLiteral("LVLoad"))->selectRow(100);
    window.findChild<QLineEdit*>(QStringLiteral("LEXF"))->setText(QStringLiteral("1"));
}

void BM_EditCycle(benchmark::State& state) {
    SilentDialogs dialogs;
    TFMain window(dialogs);
    prepareReplace(window);
    auto* image = window.findChild<QWidget*>(QStringLiteral("Image3"));
    auto* value = window.findChild<QLineEdit*>(QStringLiteral("LEValF"));
    int i = 0;
    for (auto _ : state) {
        // Replace the selected load with a force of another value, then paint the picture.
        value->setText(QString::number(1 + (++i % 7)));
        window.bEditClick();
        benchmark::DoNotOptimize(image->grab());
    }
    state.counters["loads"] = static_cast<double>(window.scheme().loads.size());
    state.counters["picture items"] = static_cast<double>(window.picture().items.size());
}
BENCHMARK(BM_EditCycle)->Unit(benchmark::kMillisecond);

// One step back or forward through the history on the same scheme, with a load row and a
// span selected: the scheme tab shown again and the picture painted.
void BM_UndoStep(benchmark::State& state) {
    SilentDialogs dialogs;
    TFMain window(dialogs);
    prepareReplace(window);
    window.findChild<QLineEdit*>(QStringLiteral("LEValF"))->setText(QStringLiteral("5"));
    window.bEditClick();
    auto* image = window.findChild<QWidget*>(QStringLiteral("Image3"));
    bool back = true;
    for (auto _ : state) {
        if (back)
            window.undoEdit();
        else
            window.redoEdit();
        back = !back;
        benchmark::DoNotOptimize(image->grab());
    }
    state.counters["loads"] = static_cast<double>(window.scheme().loads.size());
}
BENCHMARK(BM_UndoStep)->Unit(benchmark::kMillisecond);

void BM_WindowStartUp(benchmark::State& state) {
    SilentDialogs dialogs;
    for (auto _ : state) {
        TFMain window(dialogs);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
    }
}
BENCHMARK(BM_WindowStartUp)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    std::printf("application object created in %.1f ms\n",
                static_cast<double>(clock.nsecsElapsed()) / 1e6);
    {
        // The first window pays for fonts and styles once; this is what a user waits for.
        SilentDialogs dialogs;
        TFMain window(dialogs);
        window.show();
        QApplication::processEvents();
        std::printf("first window shown %.1f ms after start\n",
                    static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
