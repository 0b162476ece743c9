#pragma once
#include <QApplication>

// The application object. Qt's own texts (file dialogs, standard buttons, the edit fields'
// menu) are in Russian when the distribution's translation is installed. An error that
// escapes an event handler is shown in a box and the program goes on running, instead of
// ending it.
class Application : public QApplication {
    Q_OBJECT
  public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

  private:
    void loadQtTranslation();
};
