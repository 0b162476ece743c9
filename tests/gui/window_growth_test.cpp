// A window that grows: the size table as each tab's smallest and starting size, every
// control in view at any size, the picture drawn larger with labels of a readable size,
// the summary panes taking the height, sizes kept per tab and, with settings, between runs.
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "graphics/scaled.h"
#include "graphics/scheme_picture.h"
#include "render/painter.h"
#include "ui/SchemeView.h"
#include "ui/TFMain.h"
#include "window_driver.h"

using virmon::scheme::SchemeDocument;
namespace g = virmon::graphics;

namespace {

// The columns between the first and the last dark pixel in a box of an image.
int inkWidth(const QImage& image, QRect box) {
    int first = -1, last = -1;
    box = box.intersected(image.rect());
    for (int x = box.left(); x <= box.right(); ++x)
        for (int y = box.top(); y <= box.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

} // namespace

class WindowGrowthTest : public QObject, private WindowDriver {
    Q_OBJECT

  private:
    QTabWidget* tabs() { return window->findChild<QTabWidget*>("PageControl2"); }
    void loadTwoSpans() {
        SchemeDocument doc;
        doc.spans = {"6", "4"};
        doc.right = virmon::scheme::Fixed;
        doc.loads = {{"0", "q", "1", "0", "6", ""}, {"1", "F", "2", "2", "", ""}};
        window->loadScheme(doc);
    }
    void calculate(int tab) {
        const char* names[] = {nullptr, "CalculateBeton", "Button6", "Button1"};
        window->findChild<QPushButton*>(names[tab])->click();
    }

  private slots:
    void init() {
        dialogs = RecordingDialogs{};
        window = std::make_unique<TFMain>(dialogs);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    // Whatever the size, from the table's up, every control of every tab stands whole
    // inside its page.
    void everyControlStaysInViewAtAnySize() {
        loadTwoSpans();
        for (int tab = 0; tab < tabs()->count(); ++tab) {
            tabs()->setCurrentIndex(tab);
            const QSize base = TFMain::clientSizeForTab(tab);
            for (const QSize size : {base, base + QSize(1, 1), base + QSize(400, 0),
                                     base + QSize(0, 300), base + QSize(900, 500)}) {
                window->resize(size);
                QCOMPARE(window->size(), size);
                QWidget* page = tabs()->currentWidget();
                QVERIFY(QRect(QPoint(), window->size())
                            .contains(QRect(page->mapTo(window.get(), QPoint()), page->size())));
                for (QWidget* w : page->findChildren<QWidget*>()) {
                    if (!w->isVisible() || w->isWindow()) continue;
                    const QRect placed(w->mapTo(page, QPoint()), w->size());
                    QVERIFY2(!w->size().isEmpty() && page->rect().contains(placed),
                             qPrintable(QStringLiteral("tab %1 at %2x%3: %4 %5 at %6,%7 %8x%9")
                                            .arg(tab)
                                            .arg(size.width())
                                            .arg(size.height())
                                            .arg(w->metaObject()->className(), w->objectName())
                                            .arg(placed.x())
                                            .arg(placed.y())
                                            .arg(placed.width())
                                            .arg(placed.height())));
                }
            }
        }
    }

    // The picture fills the larger view; lines and labels are drawn at the larger size, so
    // a label is as many times wider on screen as the picture is larger.
    void thePictureGrowsWithReadableLabels() {
        loadTwoSpans();
        auto* view = window->findChild<SchemeView*>("Image3");
        QCOMPARE(view->size(), QSize(g::kSchemePictureWidth, g::kSchemePictureHeight));
        QCOMPARE(view->shownPicture().items.size(), window->picture().items.size());
        QCOMPARE(view->shownOrigin(), QPoint());

        window->resize(window->size() + QSize(700, 400));
        const double factor = g::fitFactor(g::kSchemePictureWidth, g::kSchemePictureHeight,
                                           view->width(), view->height());
        QVERIFY(factor > 1.7);
        const g::DisplayList& shown = view->shownPicture();
        QCOMPARE(shown.items.size(), window->picture().items.size());
        const QPoint origin = view->shownOrigin();
        QVERIFY(QRect(QPoint(), view->size())
                    .contains(QRect(origin, QSize(shown.width, shown.height))));
        // Every label: its font grown with the picture, its text inside the view.
        for (const auto& item : shown.items)
            if (const auto* text = std::get_if<g::Text>(&item)) {
                QCOMPARE(text->font.pixelSize, int(std::lround(11 * factor)));
                QFont font(QString::fromStdString(text->font.family));
                font.setPixelSize(text->font.pixelSize);
                const QFontMetrics metrics(font);
                const QRect box(origin + QPoint(text->x, text->y),
                                QSize(metrics.horizontalAdvance(QString::fromStdString(text->text)),
                                      metrics.height()));
                QVERIFY2(view->rect().contains(box), text->text.c_str());
            }

        // The span length label, painted: as wide on screen as the factor says.
        const QString label =
            QStringLiteral("6") + QLatin1Char(window->decimalSeparator()) + QStringLiteral("00");
        const g::Text* base = nullptr;
        for (const auto& item : window->picture().items)
            if (const auto* text = std::get_if<g::Text>(&item);
                text && QString::fromStdString(text->text) == label)
                base = text;
        QVERIFY(base);
        const QRect baseBox(base->x, base->y, 40, 13);
        const int baseInk = inkWidth(virmon::render::toImage(window->picture()), baseBox);
        QVERIFY(baseInk > 10);
        const QRect grownBox(origin + QPoint(int(base->x * factor), int(base->y * factor)),
                             QSize(int(40 * factor), int(13 * factor)));
        const int grownInk = inkWidth(view->grab().toImage(), grownBox);
        QVERIFY2(grownInk >= 0.85 * factor * baseInk && grownInk <= 1.2 * factor * baseInk,
                 qPrintable(QStringLiteral("ink %1 px at base, %2 px at %3x")
                                .arg(baseInk)
                                .arg(grownInk)
                                .arg(factor)));

        // Back at the base size the picture is the drawing rules' own, pixel for pixel.
        window->resize(TFMain::clientSizeForTab(0));
        QCOMPARE(view->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 window->schemePicture().convertToFormat(QImage::Format_RGB32));
    }

    // A taller window gives the summaries the height: all lines of a check in view.
    void summaryPanesGrowToShowAllTheirLines_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("pane");
        QTest::newRow("concrete") << 1 << "RichEdit1";
        QTest::newRow("steel") << 2 << "RichEdit3";
        QTest::newRow("timber") << 3 << "RichEdit2";
    }
    void summaryPanesGrowToShowAllTheirLines() {
        QFETCH(int, tab);
        QFETCH(QString, pane);
        loadTwoSpans();
        tabs()->setCurrentIndex(tab);
        calculate(tab);
        auto* summary = window->findChild<QTextEdit*>(pane);
        QVERIFY2(!summary->toPlainText().isEmpty(),
                 qPrintable(dialogs.messages.empty() ? QString() : dialogs.messages[0].text));
        const int baseHeight = summary->viewport()->height();
        const int baseWidth = summary->viewport()->width();
        const int needed = int(summary->document()->size().height());
        window->resize(window->size() + QSize(200, std::max(0, needed - baseHeight) + 20));
        QVERIFY(summary->viewport()->height() >=
                baseHeight + std::max(0, needed - baseHeight) + 20);
        QVERIFY(summary->viewport()->width() >= baseWidth + 200);
        QVERIFY2(summary->document()->size().height() <= summary->viewport()->height(),
                 qPrintable(QStringLiteral("%1 of %2 px shown")
                                .arg(summary->viewport()->height())
                                .arg(summary->document()->size().height())));
    }

    // A size given by hand stays with its tab; another tab comes back with its own.
    void aSizeGivenByHandStaysWithItsTab() {
        const QSize grown = TFMain::clientSizeForTab(0) + QSize(120, 80);
        window->resize(grown);
        tabs()->setCurrentIndex(2);
        QCOMPARE(window->size(), TFMain::clientSizeForTab(2));
        QCOMPARE(window->minimumSize(), TFMain::clientSizeForTab(2));
        tabs()->setCurrentIndex(0);
        QCOMPARE(window->size(), grown);
        // Never below the table's size.
        window->resize(400, 300);
        QCOMPARE(window->size(), TFMain::clientSizeForTab(0));
    }

    // With settings the window comes back with its place, its sizes and its last tab.
    void settingsKeepThePlaceTheSizesAndTheTab() {
        QTemporaryDir dir;
        const QString ini = dir.filePath("virmon.conf");
        QVERIFY(!window->useSettings(new QSettings(ini, QSettings::IniFormat)));
        QCOMPARE(tabs()->currentIndex(), 0);
        QCOMPARE(window->size(), TFMain::clientSizeForTab(0));
        const QSize schemeSize = TFMain::clientSizeForTab(0) + QSize(60, 40);
        window->resize(schemeSize);
        tabs()->setCurrentIndex(3);
        const QSize timberSize = TFMain::clientSizeForTab(3) + QSize(30, 90);
        window->resize(timberSize);
        window->move(40, 30);
        const QPoint place = window->pos();
        QVERIFY(window->close());

        window = std::make_unique<TFMain>(dialogs);
        QVERIFY(window->useSettings(new QSettings(ini, QSettings::IniFormat)));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(tabs()->currentIndex(), 3);
        QCOMPARE(window->size(), timberSize);
        QCOMPARE(window->pos(), place);
        tabs()->setCurrentIndex(0);
        QCOMPARE(window->size(), schemeSize);
        tabs()->setCurrentIndex(2);
        QCOMPARE(window->size(), TFMain::clientSizeForTab(2));
    }
};

QTEST_MAIN(WindowGrowthTest)
#include "window_growth_test.moc"
