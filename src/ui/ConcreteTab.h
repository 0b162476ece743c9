#pragma once
#include <QWidget>

class MainContext;

// The "Железобетон" material tab.
class ConcreteTab : public QWidget {
    Q_OBJECT
public:
    ConcreteTab(MainContext& main, QWidget* parent = nullptr);
    // Empties this tab's visible summary pane.
    void clearPane();

private:
    MainContext& main_;
};
