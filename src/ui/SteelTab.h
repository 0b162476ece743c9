#pragma once
#include <QWidget>

class MainContext;

// The "Металл" material tab.
class SteelTab : public QWidget {
    Q_OBJECT
public:
    SteelTab(MainContext& main, QWidget* parent = nullptr);
    // Empties this tab's visible summary pane.
    void clearPane();

private:
    MainContext& main_;
};
