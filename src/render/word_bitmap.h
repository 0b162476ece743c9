#pragma once
// Bitmaps for the Word reports: a part of a picture copied (stretched if need be) into a
// bitmap of the given size, reduced to one bit per pixel and encoded as PNG.
#include <QImage>

#include "graphics/display_list.h"
#include "report/docx_writer.h"
#include "report/word_document.h"

namespace virmon::render {

report::Picture wordBitmap(const QImage& image, const report::PictureCut& cut);
// The whole picture at its own size.
report::Picture wordBitmap(const QImage& image);
report::Picture wordBitmap(const graphics::DisplayList& list);

// Painting text needs a GUI application object; the command line and benchmarks have
// none. Creates an offscreen one when no application object exists yet (kept for the
// life of the process).
void ensureGuiApplication();

} // namespace virmon::render
