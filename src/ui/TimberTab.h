#pragma once
#include <QWidget>

class MainContext;

// The "Дерево" material tab.
class TimberTab : public QWidget {
    Q_OBJECT
public:
    TimberTab(MainContext& main, QWidget* parent = nullptr);
    // Empties this tab's visible summary pane.
    void clearPane();

private:
    MainContext& main_;
};
