// The painter lights exactly the pixels of the classic canvas rules, on a real QImage.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "graphics/scheme_picture.h"
#include "render/painter.h"

using namespace virmon;
using graphics::Point;

namespace {

const QRgb kFace = qRgb(240, 240, 240);
const QRgb kBlackRgb = qRgb(0, 0, 0);
const QRgb kRedRgb = qRgb(255, 0, 0);

graphics::DisplayList blank(int w, int h) {
    graphics::DisplayList list;
    list.width = w;
    list.height = h;
    list.background = graphics::kButtonFace;
    return list;
}

} // namespace

class TestPainter : public QObject {
    Q_OBJECT

  private slots:
    void linesLeaveTheirEndPixel() {
        auto list = blank(20, 20);
        list.add(graphics::Line{{2, 5}, {10, 5}, {}});
        list.add(graphics::Line{{4, 8}, {4, 15}, {graphics::kRed, 3}});
        const QImage image = render::toImage(list);
        QCOMPARE(image.pixel(2, 5), kBlackRgb);
        QCOMPARE(image.pixel(9, 5), kBlackRgb);
        QCOMPARE(image.pixel(10, 5), kFace);
        QCOMPARE(image.pixel(1, 5), kFace);
        QCOMPARE(image.pixel(2, 4), kFace);
        // Three pixels wide, centred on x = 4.
        for (int x = 3; x <= 5; ++x)
            QCOMPARE(image.pixel(x, 10), kRedRgb);
        QCOMPARE(image.pixel(2, 10), kFace);
        QCOMPARE(image.pixel(6, 10), kFace);
    }

    void rectanglesAndEllipsesStayInsideTheirBox() {
        auto list = blank(30, 30);
        graphics::Rect r{2, 3, 9, 12, {}, {graphics::BrushStyle::Solid, graphics::kBlack}};
        list.add(r);
        graphics::Ellipse e{16, 10, 24,
                            19, {}, {graphics::BrushStyle::Solid, graphics::kButtonFace}};
        list.add(e);
        const QImage image = render::toImage(list);
        QCOMPARE(image.pixel(2, 3), kBlackRgb);
        QCOMPARE(image.pixel(8, 11), kBlackRgb);
        QCOMPARE(image.pixel(9, 11), kFace);
        QCOMPARE(image.pixel(8, 12), kFace);
        // The circle touches the middle of each side of its box and no corner.
        QCOMPARE(image.pixel(16, 14), kBlackRgb);
        QCOMPARE(image.pixel(23, 14), kBlackRgb);
        QCOMPARE(image.pixel(24, 14), kFace);
        QCOMPARE(image.pixel(16, 10), kFace);
        QCOMPARE(image.pixel(20, 14), kFace); // filled with the background
    }

    void schemePictureOnTheImage() {
        scheme::SchemeDocument doc;
        doc.spans = {"6"};
        analysis::BeamModel model;
        model.Prolets.resize(1);
        model.Prolets[0].L = 6;
        const render::QtTextMetrics metrics;
        const auto list = graphics::schemePicture(doc, model, {}, metrics, ',');
        const QImage image = render::toImage(list);
        QCOMPARE(image.size(), QSize(623, 503));
        QCOMPARE(image.pixel(0, 0), kFace);
        QCOMPARE(image.pixel(300, 400), kFace);
        // The beam axis is three pixels thick around y = 56.
        for (int y = 55; y <= 57; ++y)
            QCOMPARE(image.pixel(200, y), kBlackRgb);
        QCOMPARE(image.pixel(200, 54), kFace);
        QCOMPARE(image.pixel(200, 58), kFace);
        // The ground under the fixed hinge at x = 30 and the dimension line at y = 98.
        QCOMPARE(image.pixel(25, 80), kBlackRgb);
        QCOMPARE(image.pixel(200, 98), kBlackRgb);
        // The label "6,00" is dark somewhere above the middle of the dimension line.
        bool inked = false;
        for (int y = 84; y < 98 && !inked; ++y)
            for (int x = 290; x < 335 && !inked; ++x)
                inked = qGray(image.pixel(x, y)) < 128;
        QVERIFY(inked);
    }

    // A widget is painted through QPainter; it must show the very pixels of the image.
    void painterAndImageAgree() {
        scheme::SchemeDocument doc;
        doc.spans = {"4", "6"};
        doc.left = scheme::Fixed;
        doc.loads = {{"0", "q", "1", "0", "4", ""}, {"1", "F", "3", "2", "", ""}};
        analysis::BeamModel model;
        model.Prolets.resize(2);
        model.Prolets[0].L = 4;
        model.Prolets[1].L = 6;
        const render::QtTextMetrics metrics;
        const auto list = graphics::schemePicture(doc, model, {1, 1}, metrics, ',');
        const QImage direct = render::toImage(list);
        QImage painted(direct.size(), QImage::Format_RGB32);
        painted.fill(QColor(240, 240, 240));
        {
            QPainter painter(&painted);
            render::paint(painter, list);
        }
        QCOMPARE(painted, direct);
    }

    void monochromeAndPng() {
        auto list = blank(10, 10);
        list.add(graphics::Line{{0, 0}, {10, 0}, {graphics::kRed, 1}});
        const QImage mono = render::toMonochrome(render::toImage(list));
        QCOMPARE(mono.format(), QImage::Format_Mono);
        QCOMPARE(mono.pixel(5, 0), kBlackRgb);
        QCOMPARE(mono.pixel(5, 5), qRgb(255, 255, 255));
        const std::string png = render::toPng(mono);
        QVERIFY(png.size() > 8);
        QCOMPARE(png.substr(1, 3), std::string("PNG"));
        QImage back;
        QVERIFY(back.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                                  static_cast<int>(png.size()), "PNG"));
        QCOMPARE(back.size(), QSize(10, 10));
    }
};

QTEST_MAIN(TestPainter)
#include "test_painter.moc"
