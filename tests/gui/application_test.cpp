// The program's application object as main() makes it: Qt's own texts (standard buttons,
// file dialogs, the edit fields' menu) in Russian when the distribution's translation is
// installed.
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "ui/Application.h"

namespace {

// A button's or action's text without its mnemonic mark.
QString shown(QString text) {
    return text.remove(QLatin1Char('&'));
}

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        const QString file =
            QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm");
        if (!QFileInfo::exists(file))
            QSKIP("qtbase_ru.qm is not installed (qt6-translations-l10n)");
    }

    void standardButtonsAreRussian() {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel |
                               QMessageBox::Save | QMessageBox::Open);
        const struct {
            QMessageBox::StandardButton button;
            const char* text;
        } cases[] = {
            {QMessageBox::Yes, "Да"},        {QMessageBox::No, "Нет"},
            {QMessageBox::Cancel, "Отмена"}, {QMessageBox::Save, "Сохранить"},
            {QMessageBox::Open, "Открыть"},
        };
        for (const auto& c : cases)
            QCOMPARE(shown(box.button(c.button)->text()), QString::fromUtf8(c.text));
    }

    void fileDialogIsRussian() {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        auto* name = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
        QVERIFY(name);
        QCOMPARE(shown(name->text()), QStringLiteral("Имя файла:"));
        auto* look = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        QVERIFY(look);
        QCOMPARE(shown(look->text()), QStringLiteral("Перейти к:"));
    }

    void editMenuIsRussian() {
        QLineEdit edit(QStringLiteral("12,5"));
        edit.selectAll();
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << shown(action->text()).section(QLatin1Char('\t'), 0, 0);
        QVERIFY2(texts.contains(QStringLiteral("Копировать")), qPrintable(texts.join(", ")));
        QVERIFY2(texts.contains(QStringLiteral("Вставить")), qPrintable(texts.join(", ")));
    }
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
