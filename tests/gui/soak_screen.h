#pragma once
// Reading what the window shows, and judging it: no NaN or infinity in any text the program
// wrote, in the picture, the hidden report or the beam model behind them.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

#include "analysis/model.h"
#include "graphics/display_list.h"

namespace soak {

// ---- reading what the window shows ----

inline bool showsNanOrInf(const QString& text) {
    static const QRegularExpression bad(QStringLiteral("nan|inf"),
                                        QRegularExpression::CaseInsensitiveOption);
    return text.contains(bad);
}

// A refusal quotes the user's own text in «»; that part is the user's, not the program's.
inline QString withoutQuotes(QString text) {
    static const QRegularExpression quoted(QStringLiteral("«[^»]*»"));
    return text.remove(quoted);
}

// The message less every text the user gave: the quoted input may hold anything, «» too.
inline QString withoutUserTexts(QString text, QStringList userTexts) {
    std::sort(userTexts.begin(), userTexts.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& typed : userTexts)
        if (!typed.isEmpty()) text.remove(typed);
    return text;
}

inline bool isLoadTable(const QTableWidget* table) {
    return table->objectName() == QLatin1String("LVLoad");
}

// A file's load row of a type the calculation does not know is kept and shown as read, its
// cells unchecked: those texts are the file's, not numbers the program made.
inline bool keptAsRead(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* type = table->item(row, 1);
    const bool known =
        type && (type->text() == QLatin1String("q") || type->text() == QLatin1String("F"));
    return !known && column >= 1 && column <= 4;
}

// Texts the program writes: everything a widget shows except what the user typed into it.
inline QStringList programTexts(QWidget* w) {
    QStringList texts;
    if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) texts << group->title();
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        if (!combo->isEditable()) texts << combo->currentText();
    }
    if (auto* list = qobject_cast<QListWidget*>(w))
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
    if (auto* table = qobject_cast<QTableWidget*>(w))
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                if (auto* item = table->item(r, c);
                    item && !table->isColumnHidden(c) &&
                    !(isLoadTable(table) && keptAsRead(table, r, c)))
                    texts << item->text();
    if (auto* pane = qobject_cast<QTextEdit*>(w)) texts << pane->toPlainText();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w); memo && memo->isReadOnly())
        texts << memo->toPlainText();
    if (auto* tabs = qobject_cast<QTabBar*>(w))
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    texts << w->toolTip();
    return texts;
}

inline bool finite(float v) {
    return std::isfinite(v);
}

inline QString modelFault(const virmon::analysis::BeamModel& model) {
    const auto& m = model.maxima;
    if (!finite(m.MAbsMax) || !finite(m.MNegMax) || !finite(m.MPosMax) || !finite(m.QAbsMax))
        return QStringLiteral("maxima not finite");
    for (std::size_t i = 0; i < model.Prolets.size(); ++i) {
        const auto& p = model.Prolets[i];
        bool ok = finite(p.L) && finite(p.MLeft) && finite(p.MRight) && finite(p.XQ0) &&
                  finite(p.MQ0) && finite(p.KLeft) && finite(p.KRight);
        for (const auto* values : {&p.M, &p.QL, &p.QR, &p.X})
            for (float v : *values)
                ok = ok && finite(v);
        if (!ok) return QStringLiteral("span %1 has a value that is not finite").arg(i + 1);
    }
    return {};
}

inline QString pictureFault(const virmon::graphics::DisplayList& picture) {
    namespace g = virmon::graphics;
    // The canvas holds everything within a million pixels of it (a figure a few pixels
    // wide may stick out); a NaN or infinity converted unclamped lands far beyond.
    constexpr int kFar = 1'000'100;
    auto far = [](int v) { return v > kFar || v < -kFar; };
    for (const auto& item : picture.items) {
        if (const auto* text = std::get_if<g::Text>(&item)) {
            const QString shown = QString::fromStdString(text->text);
            if (showsNanOrInf(shown)) return QStringLiteral("picture text «%1»").arg(shown);
            if (far(text->x) || far(text->y)) return QStringLiteral("picture text far away");
        } else if (const auto* line = std::get_if<g::Line>(&item)) {
            if (far(line->a.x) || far(line->a.y) || far(line->b.x) || far(line->b.y))
                return QStringLiteral("picture line far away");
        } else if (const auto* poly = std::get_if<g::Polyline>(&item)) {
            for (const auto& p : poly->points)
                if (far(p.x) || far(p.y)) return QStringLiteral("picture polyline far away");
        }
    }
    return {};
}

} // namespace soak
