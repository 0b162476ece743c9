#pragma once
#include <QApplication>

// The application object. An error that escapes an event handler is shown in a box and the
// program goes on running, instead of ending it.
class Application : public QApplication {
    Q_OBJECT
  public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
