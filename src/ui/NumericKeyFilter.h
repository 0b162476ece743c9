#pragma once
#include <QClipboard>
#include <QObject>
#include <functional>

class QContextMenuEvent;
class QKeyEvent;
class QLineEdit;

// Routes the key presses of the numeric inputs to the window's shared key handler, which
// returns true for a key that it consumed or discarded. Every way of pasting into such an
// input (the context menu, the middle button) goes to the window's paste handler, which
// takes a number and refuses anything else.
class NumericKeyFilter : public QObject {
    Q_OBJECT
  public:
    using KeyHandler = std::function<bool(QObject* sender, QKeyEvent* key)>;
    using PasteHandler = std::function<void(QLineEdit* edit, QClipboard::Mode mode)>;
    NumericKeyFilter(KeyHandler keys, PasteHandler paste, QObject* parent)
        : QObject(parent), keys_(std::move(keys)), paste_(std::move(paste)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showContextMenu(QLineEdit* edit, QContextMenuEvent* event);

    KeyHandler keys_;
    PasteHandler paste_;
};
