#pragma once
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// The dialog "Статический момент": asks for the static moment of a half-section when the
// catalogue has none for the turned profile. The typed text stays between showings.
class TFSy : public QDialog {
    Q_OBJECT
  public:
    explicit TFSy(QWidget* parent = nullptr);
    // The text typed by the user after an accepted exec().
    QString value() const;
    // Where "Укажите значение." and similar messages go (a message box unless replaced).
    void setMessageSink(std::function<void(const QString&)> sink);
    // The decimal separator typed and read: the main window's (the system's until set).
    void setDecimalSeparator(char sep) { sep_ = sep; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Button1Click();

    QLabel* Label1;
    QLineEdit* LabeledEdit1;
    QPushButton* Button1;
    std::function<void(const QString&)> messageSink_;
    char sep_;
};
