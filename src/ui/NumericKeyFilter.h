#pragma once
#include <QObject>
#include <functional>

class QKeyEvent;

// Routes the key presses of the numeric inputs to the window's shared key handler, which
// returns true for a key that it consumed or discarded.
class NumericKeyFilter : public QObject {
    Q_OBJECT
  public:
    using Handler = std::function<bool(QObject* sender, QKeyEvent* key)>;
    NumericKeyFilter(Handler handler, QObject* parent)
        : QObject(parent), handler_(std::move(handler)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Handler handler_;
};
