// The "Отчет" buttons: refused without a finished check, a fresh private document named
// after the material handed to the default application, and the way out when nothing
// opens it.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "graphics/concrete_section.h"
#include "render/painter.h"
#include "render/word_bitmap.h"
#include "ui/MainContext.h"
#include "ui/UserDialogs.h"
#include "ui/WordExport.h"

namespace {

class FakeDialogs : public UserDialogs {
  public:
    QStringList messages;
    QStringList questions;
    bool answer = false;
    std::optional<QString> saveAs;

    void message(QWidget*, const QString&, const QString& text, Icon) override { messages << text; }
    bool question(QWidget*, const QString&, const QString& text) override {
        questions << text;
        return answer;
    }
    std::optional<QString> openFileName(QWidget*, const QString&) override { return {}; }
    std::optional<QString> saveFileName(QWidget*, const QString&, const QString&) override {
        return saveAs;
    }
    std::optional<QString> askText(QWidget*, const QString&, const QString&) override { return {}; }
};

class FakeMain : public MainContext {
  public:
    virmon::scheme::SchemeDocument doc;
    virmon::analysis::BeamModel model;
    virmon::design::Report report;
    std::optional<Material> readyMaterial;
    FakeDialogs fakeDialogs;

    const virmon::scheme::SchemeDocument& scheme() const override { return doc; }
    const virmon::analysis::BeamModel& beam() const override { return model; }
    char decimalSeparator() const override { return ','; }
    void clearAllReports() override {}
    void setReport(Material m, const virmon::design::Report& r) override {
        readyMaterial = m;
        report = r;
    }
    const virmon::design::Report& hiddenReport() const override { return report; }
    bool isReady(Material m) const override { return readyMaterial == m; }
    UserDialogs& dialogs() override { return fakeDialogs; }
    void installNumericFilter(QWidget*) override {}
    QImage schemePicture() const override {
        QImage image(623, 503, QImage::Format_RGB32);
        image.fill(QColor(240, 240, 240));
        return image;
    }
    void showLimits(Material) override {}
};

struct OpenerSpy {
    bool succeeds = true;
    QList<QUrl> urls;
    DocumentOpener opener() {
        return [this](const QUrl& url) {
            urls << url;
            return succeeds;
        };
    }
};

virmon::design::concrete::ConcreteInputs section() {
    return virmon::design::concrete::defaultConcreteInputs(',');
}

void removeFolderOf(const QString& path) {
    if (!path.isEmpty()) QDir(QFileInfo(path).absolutePath()).removeRecursively();
}

} // namespace

class WordExportTest : public QObject {
    Q_OBJECT

  private slots:
    void refusedUnlessThisMaterialRanLast() {
        FakeMain main;
        main.setReport(Material::Steel, {});
        OpenerSpy spy;
        QCOMPARE(exportConcreteWordReport(main, nullptr, section(), {}, spy.opener()).status,
                 WordExportResult::Status::NotReady);
        QCOMPARE(exportTimberWordReport(main, nullptr, spy.opener()).status,
                 WordExportResult::Status::NotReady);
        QCOMPARE(main.fakeDialogs.messages,
                 QStringList({"Выполните расчет.", "Выполните расчет."}));
        QVERIFY(spy.urls.isEmpty());
    }

    void writesAPrivateDocumentNamedAfterTheMaterialAndOpensIt() {
        struct Case {
            Material material;
            QString fileName;
        } cases[] = {
            {Material::Concrete, "Расчет железобетонной балки.docx"},
            {Material::Steel, "Расчет металлической балки.docx"},
            {Material::Timber, "Расчет деревянной балки.docx"},
        };
        for (const Case& c : cases) {
            FakeMain main;
            main.doc.loads = {{"0", "F", "2", "3", "", "Участок 1"}};
            virmon::design::Report r;
            r.heading("Исходные данные.");
            main.setReport(c.material, r);
            OpenerSpy spy;
            WordExportResult result;
            if (c.material == Material::Concrete)
                result = exportConcreteWordReport(main, nullptr, section(), {}, spy.opener());
            else if (c.material == Material::Steel)
                result = exportSteelWordReport(main, nullptr, QImage(71, 71, QImage::Format_RGB32),
                                               spy.opener());
            else
                result = exportTimberWordReport(main, nullptr, spy.opener());

            QCOMPARE(result.status, WordExportResult::Status::Opened);
            QCOMPARE(QFileInfo(result.path).fileName(), c.fileName);
            QCOMPARE(spy.urls, QList<QUrl>{QUrl::fromLocalFile(result.path)});
            QFile file(result.path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.read(2), QByteArray("PK"));
            // Nobody but the user can reach the folder.
            const auto folder = QFileInfo(QFileInfo(result.path).absolutePath()).permissions();
            QVERIFY(!(folder & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther)));
            QVERIFY(main.fakeDialogs.messages.isEmpty());
            removeFolderOf(result.path);
        }
    }

    void eachExportGoesToAFreshFile() {
        FakeMain main;
        main.setReport(Material::Timber, {});
        OpenerSpy spy;
        const auto first = exportTimberWordReport(main, nullptr, spy.opener());
        const auto second = exportTimberWordReport(main, nullptr, spy.opener());
        QVERIFY(first.path != second.path);
        QVERIFY(QFile::exists(first.path) && QFile::exists(second.path));
        removeFolderOf(first.path);
        removeFolderOf(second.path);
    }

    void whenNothingOpensItTheUserMaySaveACopy() {
        QTemporaryDir elsewhere;
        for (bool wantsCopy : {false, true}) {
            FakeMain main;
            main.setReport(Material::Timber, {});
            main.fakeDialogs.answer = wantsCopy;
            const QString copy = elsewhere.filePath(QStringLiteral("копия.docx"));
            main.fakeDialogs.saveAs = copy;
            OpenerSpy spy;
            spy.succeeds = false;
            const auto result = exportTimberWordReport(main, nullptr, spy.opener());
            QCOMPARE(result.status, WordExportResult::Status::NotOpened);
            QCOMPARE(main.fakeDialogs.questions.size(), 1);
            QVERIFY(main.fakeDialogs.questions[0].contains(QDir::toNativeSeparators(result.path)));
            QVERIFY(QFile::exists(result.path)); // the temporary document stays
            QCOMPARE(QFile::exists(copy), wantsCopy);
            if (wantsCopy) {
                QFile a(result.path), b(copy);
                QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
                QCOMPARE(a.readAll(), b.readAll());
            }
            removeFolderOf(result.path);
        }
    }

    void aDimensionNoLongerANumberIsNamedAndNothingIsWritten() {
        FakeMain main;
        main.setReport(Material::Concrete, {});
        auto s = section();
        s.LEC = "сорок";
        OpenerSpy spy;
        const auto result = exportConcreteWordReport(main, nullptr, s, {}, spy.opener());
        QCOMPARE(result.status, WordExportResult::Status::Refused);
        QCOMPARE(result.focus, std::string("LEC"));
        QVERIFY(result.path.isEmpty());
        QCOMPARE(main.fakeDialogs.messages.size(), 1);
        QVERIFY(main.fakeDialogs.messages[0].contains(QStringLiteral("сорок")));
        QVERIFY(spy.urls.isEmpty());
    }

    void schemeBitmapLosesTwentyPixelsEachSideAndIsBlackAndWhite() {
        // Grey background, blue and red lines: the bitmap keeps every line black.
        QImage scheme(623, 503, QImage::Format_RGB32);
        scheme.fill(QColor(240, 240, 240));
        for (int y = 0; y < 503; ++y) {
            scheme.setPixel(19, y, qRgb(0, 0, 0));    // in the cut margin
            scheme.setPixel(20, y, qRgb(0, 0, 255));  // first kept column
            scheme.setPixel(602, y, qRgb(255, 0, 0)); // last kept column
            scheme.setPixel(603, y, qRgb(0, 0, 0));   // in the cut margin
        }
        const auto picture = virmon::render::wordBitmap(
            scheme, virmon::report::schemePictureCut(scheme.width(), scheme.height()));
        QCOMPARE(picture.width, 583);
        QCOMPARE(picture.height, 503);
        const QImage png = QImage::fromData(
            QByteArray(picture.png.data(), static_cast<qsizetype>(picture.png.size())), "PNG");
        QCOMPARE(png.size(), QSize(583, 503));
        QCOMPARE(png.depth(), 1);
        const QImage rgb = png.convertToFormat(QImage::Format_RGB32);
        for (int y : {0, 250, 502}) {
            QCOMPARE(rgb.pixel(0, y), qRgb(0, 0, 0));
            QCOMPARE(rgb.pixel(1, y), qRgb(255, 255, 255));
            QCOMPARE(rgb.pixel(581, y), qRgb(255, 255, 255));
            QCOMPARE(rgb.pixel(582, y), qRgb(0, 0, 0));
        }
    }

    void sectionPicturesKeepTheirLinesInTheBitmap() {
        for (bool tee : {false, true}) {
            const QImage image =
                virmon::render::toImage(virmon::graphics::concreteSectionPicture(tee));
            const auto picture = virmon::render::wordBitmap(image);
            QCOMPARE(QSize(picture.width, picture.height), image.size());
            const QImage png = QImage::fromData(
                QByteArray(picture.png.data(), static_cast<qsizetype>(picture.png.size())));
            QCOMPARE(png.depth(), 1);
            int black = 0;
            const QImage rgb = png.convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < rgb.height(); ++y)
                for (int x = 0; x < rgb.width(); ++x)
                    black += rgb.pixel(x, y) == qRgb(0, 0, 0);
            QVERIFY2(black > 300, qPrintable(QString::number(black)));
        }
    }
};

QTEST_MAIN(WordExportTest)
#include "word_export_test.moc"
