#include "ui/WordExport.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include "graphics/concrete_section.h"
#include "render/painter.h"
#include "render/word_bitmap.h"
#include "report/word_document.h"
#include "ui/MainContext.h"
#include "ui/UserDialogs.h"
#include "virmon_version.h"

namespace {

using virmon::report::DocxWriter;
using Status = WordExportResult::Status;

const QString kCaption = QString::fromUtf8(virmon::kProgramTitle);

QString qs(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

virmon::report::WordReportInputs commonInputs(const MainContext& main) {
    const QImage scheme = main.schemePicture();
    return {virmon::report::loadRowsWithNotes(main.scheme(), main.beam()),
            virmon::render::wordBitmap(
                scheme, virmon::report::schemePictureCut(scheme.width(), scheme.height())),
            main.hiddenReport(),
            virmon::report::reactionRows(main.beam(), main.decimalSeparator())};
}

// A new folder only this user can read, kept after the program ends: the word processor
// may still be reading the document then.
std::optional<QString> writeTemporary(const DocxWriter& doc, std::string_view title,
                                      QString& error) {
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/virmon-report-XXXXXX"));
    if (!folder.isValid()) {
        error = folder.errorString();
        return std::nullopt;
    }
    folder.setAutoRemove(false);
    const QString path = folder.filePath(qs(virmon::report::reportFileName(title)));
    std::string why;
    if (!doc.save(path.toStdString(), &why)) {
        error = qs(why);
        folder.remove();
        return std::nullopt;
    }
    return path;
}

void offerCopy(MainContext& main, QWidget* parent, const QString& path, std::string_view title) {
    const QString text =
        QStringLiteral("Не удалось открыть отчет: не найдена программа для документов Word "
                       "(.docx).\n\nОтчет записан в файл:\n%1\n\nСохранить копию в другом "
                       "месте?")
            .arg(QDir::toNativeSeparators(path));
    if (!main.dialogs().question(parent, kCaption, text)) return;
    const auto target =
        main.dialogs().saveFileName(parent, qs(virmon::report::reportFileName(title)),
                                    QStringLiteral("Документы Word (*.docx)"));
    if (!target || *target == path) return;
    if (QFile::exists(*target)) QFile::remove(*target);
    if (!QFile::copy(path, *target))
        main.dialogs().message(parent, kCaption,
                               QStringLiteral("Не удалось сохранить копию отчета в файл %1.")
                                   .arg(QDir::toNativeSeparators(*target)),
                               UserDialogs::Icon::Warning);
}

WordExportResult deliver(MainContext& main, QWidget* parent, const DocxWriter& doc,
                         std::string_view title, const DocumentOpener& open) {
    QString error;
    const auto path = writeTemporary(doc, title, error);
    if (!path) {
        main.dialogs().message(parent, kCaption,
                               QStringLiteral("Не удалось записать отчет: %1").arg(error),
                               UserDialogs::Icon::Warning);
        return {Status::WriteFailed, {}, {}};
    }
    if (open && open(QUrl::fromLocalFile(*path))) return {Status::Opened, *path, {}};
    offerCopy(main, parent, *path, title);
    return {Status::NotOpened, *path, {}};
}

// Whether the desktop names a default application for .docx files; std::nullopt when it
// cannot be asked.
std::optional<bool> hasWordHandler() {
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"),
                 QStringLiteral("application/"
                                "vnd.openxmlformats-officedocument.wordprocessingml.document")});
    if (!query.waitForStarted(3000) || !query.waitForFinished(5000) ||
        query.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

bool ready(MainContext& main, QWidget* parent, Material material) {
    if (main.isReady(material)) return true;
    main.dialogs().message(parent, kCaption, QStringLiteral("Выполните расчет."));
    return false;
}

} // namespace

DocumentOpener desktopDocumentOpener() {
    return [](const QUrl& url) {
        // Starting the desktop's opener succeeds even when it finds no application for the
        // file, so ask the desktop's file-type database first when it is there.
        if (hasWordHandler() == false) return false;
        return QDesktopServices::openUrl(url);
    };
}

WordExportResult exportConcreteWordReport(MainContext& main, QWidget* parent,
                                          const virmon::design::concrete::ConcreteInputs& section,
                                          const QImage& sectionImage, const DocumentOpener& open) {
    if (!ready(main, parent, Material::Concrete)) return {};
    const QImage image =
        sectionImage.isNull()
            ? virmon::render::toImage(virmon::graphics::concreteSectionPicture(section.tee))
            : sectionImage;
    auto doc = virmon::report::ConcreteWordReport(
        commonInputs(main), section, virmon::render::wordBitmap(image), main.decimalSeparator());
    if (const auto* refusal = std::get_if<virmon::design::Refusal>(&doc)) {
        main.dialogs().message(parent, kCaption, qs(refusal->message));
        return {Status::Refused, {}, refusal->focus};
    }
    return deliver(main, parent, std::get<DocxWriter>(doc), virmon::report::kConcreteTitle, open);
}

WordExportResult exportSteelWordReport(MainContext& main, QWidget* parent,
                                       const QImage& profileImage, const DocumentOpener& open) {
    if (!ready(main, parent, Material::Steel)) return {};
    const DocxWriter doc = virmon::report::SteelWordReport(
        commonInputs(main), virmon::render::wordBitmap(profileImage));
    return deliver(main, parent, doc, virmon::report::kSteelTitle, open);
}

WordExportResult exportTimberWordReport(MainContext& main, QWidget* parent,
                                        const DocumentOpener& open) {
    if (!ready(main, parent, Material::Timber)) return {};
    return deliver(main, parent, virmon::report::TimberWordReport(commonInputs(main)),
                   virmon::report::kTimberTitle, open);
}
