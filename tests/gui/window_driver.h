#pragma once
// The main window driven as a user would for the window tests: widgets found by name,
// buttons clicked, texts typed key by key through the key filter, rows and spans picked.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "recording_dialogs.h"
#include "ui/TFMain.h"

class WindowDriver {
  protected:
    RecordingDialogs dialogs;
    std::unique_ptr<TFMain> window;

    template <class T = QWidget> T* find(const char* name) const {
        auto* w = window->findChild<T*>(QString::fromLatin1(name));
        if (!w) qFatal("no widget %s", name);
        return w;
    }
    void click(const char* button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    void type(const char* input, const QString& keys) {
        auto* edit = find<QLineEdit>(input);
        edit->clear();
        QTest::keyClicks(edit, keys);
    }
    // A number typed with the point, written with the window's separator.
    QString num(QString text) const {
        return text.replace(QLatin1Char('.'), QLatin1Char(window->decimalSeparator()));
    }
    void addSpans(const QStringList& lengths) {
        for (const auto& l : lengths) {
            type("LEAddProlet", l);
            click("BAddProlet");
        }
    }
    QStringList row(int r) const {
        auto* table = find<QTableWidget>("LVLoad");
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
        return cells;
    }
    void selectLoadRow(int r) {
        auto* table = find<QTableWidget>("LVLoad");
        const QRect cell = table->visualRect(table->model()->index(r, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }
    void selectSpan(int r) {
        auto* list = find<QListWidget>("LBProlet");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(r)).center());
    }
};
