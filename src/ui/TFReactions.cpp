#include "ui/TFReactions.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "analysis/beam.h"
#include "report/word_document.h"

namespace {

QString qs(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// "Опора 1: x = 0,00 м, R = 3,713 т", and the fixing moment at a fixed end.
QString reactionLines(const virmon::analysis::BeamModel& model, char sep) {
    if (!model.computed()) return qs(virmon::analysis::stateMessage(model));
    QStringList lines;
    for (const auto& row : virmon::report::reactionRows(model, sep)) {
        QString line = QStringLiteral("Опора %1: x = %2 м, R = %3 т")
                           .arg(qs(row.number), qs(row.x), qs(row.R));
        if (!row.M.empty()) line += QStringLiteral(", M = %1 т*м").arg(qs(row.M));
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

TFReactions::TFReactions(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FReactions"));
    setWindowTitle(QStringLiteral("Опорные реакции"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(320, 200);
    MemoReactions = new QPlainTextEdit(this);
    MemoReactions->setObjectName(QStringLiteral("MemoReactions"));
    MemoReactions->setReadOnly(true);
    // Read, selected and copied with the mouse or the keyboard (Ctrl+A, Ctrl+C).
    MemoReactions->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
    MemoReactions->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(MemoReactions);
}

void TFReactions::showReactions(const virmon::analysis::BeamModel& model, char sep) {
    MemoReactions->setPlainText(reactionLines(model, sep));
}

QString TFReactions::text() const {
    return MemoReactions->toPlainText();
}
