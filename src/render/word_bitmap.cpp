#include "render/word_bitmap.h"

#include <QGuiApplication>
#include <QPainter>

#include "render/painter.h"

namespace virmon::render {

report::Picture wordBitmap(const QImage& image, const report::PictureCut& cut) {
    if (cut.bitmapWidth <= 0 || cut.bitmapHeight <= 0 || image.isNull()) return {};
    // A fresh bitmap is white; what the source does not cover stays white.
    QImage bitmap(cut.bitmapWidth, cut.bitmapHeight, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    {
        QPainter painter(&bitmap);
        painter.drawImage(QRect(0, 0, cut.bitmapWidth, cut.bitmapHeight), image,
                          QRect(cut.sourceX, cut.sourceY, cut.sourceWidth, cut.sourceHeight));
    }
    return {toPng(toMonochrome(bitmap)), cut.bitmapWidth, cut.bitmapHeight};
}

report::Picture wordBitmap(const QImage& image) {
    return wordBitmap(image, report::wholePictureCut(image.width(), image.height()));
}

report::Picture wordBitmap(const graphics::DisplayList& list) {
    return wordBitmap(toImage(list));
}

namespace {
// The command line's standard error carries its own messages only: Qt's notes about the
// offscreen session (no runtime folder and the like) are dropped, its errors are kept.
QtMessageHandler qtDefaultHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) qtDefaultHandler(type, context, text);
}
} // namespace

void ensureGuiApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qtDefaultHandler = qInstallMessageHandler(quietHandler);
    static int argc = 1;
    static char name[] = "virmon";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

} // namespace virmon::render
